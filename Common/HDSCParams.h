#pragma once

#include "HFieldValues.h"
#include "RadioImage.h"

#include <array>
#include <string>

// The user MMSI (nine digits, packed decimal) and the DSC remaining count.
class HDSCParams {
public:
    enum Field : int {
        kRemainCount = 0,
        kSelectionFlag = 1,  // read-only: decoded, never written
        kFieldCount = 2,
    };

    static constexpr int kMmsiNibbles = 10;  // nine MMSI digits and a trailing 0

    HDSCParams();

    void Decode(const RadioImage& image);
    void Encode(RadioImage& image);

    // A field number outside 0..1 reads -1 and is not written.
    int GetValue(int field) const { return m_values.Get(field); }
    void SetValue(int field, int value) { m_values.Set(field, value); }
    void ClearRemain() { m_values.Set(kRemainCount, 0); }
    const std::string& GetMMSI() const { return m_mmsi; }
    // Stores the text and pads it with "0" to at least ten characters.
    void SetMMSI(const std::string& mmsi);

private:
    HFieldValues<kFieldCount> m_values;
    std::array<int, kMmsiNibbles> m_mmsiDigits{};
    std::string m_mmsi;
};
