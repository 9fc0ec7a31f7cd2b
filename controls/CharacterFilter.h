#pragma once

#include <QChar>

#include <optional>

// Character filter kinds of HEditFormat::filter. A refused character is dropped silently.
namespace CharFilter {
inline constexpr int Any = 0;
inline constexpr int Digits = 1;  // digits; real boxes also "." and ","
inline constexpr int Octal = 2;
inline constexpr int Hex = 3;
inline constexpr int LettersDigits = 4;
inline constexpr int Signed = 5;          // digits and "-"; real boxes also "." and ","
inline constexpr int DigitsPoint = 7;     // known to HCommitEdit and its subclasses
inline constexpr int FrequencyLabel = 9;  // known to HFreqEdit
inline constexpr int ChannelNumber = 10;  // known to HFreqEdit

// Filters 0 to 5 as every edit box knows them; any other kind accepts everything.
bool AcceptsBasic(int filter, int kind, QChar c);
// Filter 7: digits and ".".
bool AcceptsDigitsPoint(QChar c);
// A frequency box takes a decimal comma, as many users type it, for the decimal point.
QChar DecimalCommaAsPoint(QChar c);
// Filter 9: letters, digits and the characters "[]_ %<>*+-/".
bool AcceptsFrequencyLabel(QChar c);
// Filter 10: digits and A, L, N, P, F in either case. Returns the character to insert: a, l, p, f
// become upper case, N becomes lower case n; nothing for a refused character.
std::optional<QChar> MapChannelNumber(QChar c);
}  // namespace CharFilter
