/*
 * Moves the inherited record and bit offsets so that one descriptor table can address each record
 * or bit item of an array.
 */
#include "HRecordFieldAccessor.h"

void HRecordFieldAccessor::SetStart(int offset)
{
    m_startOffset = offset;
}

void HRecordFieldAccessor::SetStrideBytes(int n)
{
    m_strideBytes = n;
    m_strideBits = 0;
    m_bitOffset = 0;
}

void HRecordFieldAccessor::SetStrideBits(int n)
{
    m_strideBits = n;
    m_strideBytes = 0;
}

void HRecordFieldAccessor::SelectRecord(int index)
{
    m_recordOffset = m_startOffset + m_strideBytes * index;
}

void HRecordFieldAccessor::SelectBitItem(int index)
{
    // Example: with a 4-bit stride, item 5 is bit 20, which gives record offset start + 2 and bit
    // offset 4.
    const int bit = m_strideBits * index;
    m_bitOffset = bit % 8;
    m_recordOffset = m_startOffset + bit / 8;
}
