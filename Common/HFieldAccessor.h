#pragma once

#include "HFieldDesc.h"
#include "RadioImage.h"

#include <cstdint>
#include <string>
#include <string_view>

// Reads and writes the fields of one descriptor table over the radio image: field k is
// descriptor k. Built on the stack for one decode or encode pass; neither the table nor the image
// is owned. An accessor over a const image reads only: its writes are ignored.
//
// A field number outside the table, a value field that cannot be located (zero or negative
// width, more than 32 bits) or a field that would reach outside the image counts as invalid:
// reads give -1 (or an empty text), writes change nothing.
class HFieldAccessor {
public:
    HFieldAccessor(const HFieldDesc* table, int count);
    HFieldAccessor(const HFieldDesc* table, int count, RadioImage& image);
    HFieldAccessor(const HFieldDesc* table, int count, const RadioImage& image);
    virtual ~HFieldAccessor() = default;

    virtual int GetValue(int field) const;
    virtual void SetValue(int field, int value);

    int GetDefault(int field) const;
    std::string GetDefaultString(int field) const;

    // Characters of a string field, through CodeToChar, up to the first NUL.
    std::string GetString(int field) const;
    // Codes of the text through CharToCode, then the fill code up to the field's width; text
    // beyond the width is dropped.
    void SetString(int field, std::string_view text);

    // Packed decimal: one digit per nibble, the lowest digit in the lowest nibble.
    int GetBCD(int field) const;
    void SetBCD(int field, int value);

    virtual char CodeToChar(std::uint8_t code) const;
    virtual std::uint8_t CharToCode(char character) const;

protected:
    // Null for a field number outside the table.
    const HFieldDesc* Descriptor(int field) const;

    std::int32_t m_recordOffset = 0;
    std::int32_t m_bitOffset = 0;

private:
    struct Location;
    bool Locate(int field, Location& location) const;
    bool LocateString(int field, std::size_t& first) const;
    bool IsWritable(int field) const;

    const HFieldDesc* m_table;
    std::uint8_t m_count;
    const RadioImage* m_image = nullptr;
    RadioImage* m_writableImage = nullptr;
};
