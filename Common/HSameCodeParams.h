#pragma once

#include "ImageMap.h"
#include "RadioImage.h"

#include <array>
#include <string>

// The six SAME place codes, six ASCII digits each. They belong to the radio's identity: no view
// edits them, and a download leaves the radio's own.
class HSameCodeParams {
public:
    static constexpr int kCodeCount = 6;
    static constexpr int kCodeLength = ImageMap::kSameCodeLength;

    HSameCodeParams();

    // Non-digit bytes read as "0".
    void Decode(const RadioImage& image);
    // Non-digit characters are written as "0"; a shorter code is filled with 0x00.
    void Encode(RadioImage& image) const;

    // Index 0..5; any other index reads empty and is not written.
    std::string GetCode(int index) const;
    void SetCode(int index, const std::string& code);
    // Byte 0x07 bit 7, decoded only.
    int GetSelectionFlag() const { return m_selectionFlag; }

private:
    std::array<std::string, kCodeCount> m_codes;
    int m_selectionFlag = 0;
};
