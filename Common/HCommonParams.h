#pragma once

#include "HChoiceDesc.h"
#include "HFieldValues.h"
#include "RadioImage.h"

#include <array>
#include <vector>

// The scan resume time and three other common fields. Encoding writes all four fields, so the
// current group read at decode goes back unchanged.
class HCommonParams {
public:
    enum Field : int {
        kScanResumeTime = 0,  // 0 off, 1..3 seconds
        kCommonFlag = 1,
        kCommonValue = 2,   // 0..7
        kCurrentGroup = 3,  // the same bits as the available groups' current group
        kFieldCount = 4,
    };

    HCommonParams();

    void Decode(const RadioImage& image);
    void Encode(RadioImage& image) const;

    // A field number outside 0..3 reads -1 and is not written.
    int GetValue(int field) const { return m_values.Get(field); }
    void SetValue(int field, int value) { m_values.Set(field, value); }

    // "OFF", "1  secs", "2  secs", "3  secs" with the values 0..3, for the scan resume combo.
    const HChoiceDesc& GetScanResumeChoices() const { return m_scanResumeChoices; }
    const std::vector<HChoiceItem>& GetChoiceItems() const { return m_choiceItems; }

private:
    HFieldValues<kFieldCount> m_values;
    HChoiceDesc m_scanResumeChoices;
    std::vector<HChoiceItem> m_choiceItems;
};
