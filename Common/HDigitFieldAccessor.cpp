/*
 * Limits stored string fields to decimal digits by mapping every other code or character to the
 * digit 0.
 */
#include "HDigitFieldAccessor.h"

namespace {

char DigitOrZero(char character)
{
    return character >= '0' && character <= '9' ? character : '0';
}

}  // namespace

char HDigitFieldAccessor::CodeToChar(std::uint8_t code) const
{
    return DigitOrZero(static_cast<char>(code));
}

std::uint8_t HDigitFieldAccessor::CharToCode(char character) const
{
    return static_cast<std::uint8_t>(DigitOrZero(character));
}
