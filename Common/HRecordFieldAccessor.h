#pragma once

#include "HFieldAccessor.h"

// Repeats one descriptor table over an array of equal records (a stride in bytes) or of equal
// bit items (a stride in bits) that starts at a given image offset.
class HRecordFieldAccessor : public HFieldAccessor {
public:
    using HFieldAccessor::HFieldAccessor;

    // Records of strideBytes bytes from start. Image is RadioImage, or a const one to read only.
    template<class Image>
    HRecordFieldAccessor(const HFieldDesc* table, int count, Image& image, int start, int strideBytes)
        : HFieldAccessor(table, count, image)
    {
        SetStart(start);
        SetStrideBytes(strideBytes);
    }

    void SetStart(int offset);
    // Records of n bytes; resets the bit stride and the bit offset.
    void SetStrideBytes(int n);
    // Items of n bits; resets the byte stride.
    void SetStrideBits(int n);

    void SelectRecord(int index);
    void SelectBitItem(int index);

private:
    std::int32_t m_strideBytes = 0;
    std::int32_t m_strideBits = 0;
    std::int32_t m_startOffset = 0;
};
