/*
 * Decides, one typed character at a time, whether an edit box takes it under the filter kind of
 * its format, and for channel numbers what to insert instead. All tests use explicit ASCII ranges,
 * so digits and letters of other scripts are refused.
 */
#include "CharacterFilter.h"

#include "ChannelEditRules.h"
#include "HEditFormat.h"

#include <QString>

namespace CharFilter {
namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool IsDecimalMark(QChar c)
{
    return c == u'.' || c == u',';
}

}  // namespace

bool AcceptsBasic(int filter, int kind, QChar c)
{
    // Decimal marks are allowed only for Real boxes, and only by the Digits and Signed filters.
    const bool real = kind == HEditFormat::Real;
    switch (filter) {
    case Digits:
        return IsAsciiDigit(c) || (real && IsDecimalMark(c));
    case Octal:
        return c >= u'0' && c <= u'7';
    case Hex:
        return IsAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    case LettersDigits:
        return IsAsciiDigit(c) || IsAsciiLetter(c);
    case Signed:
        // '-' is taken at any position; where it stands in the text is not checked here.
        return IsAsciiDigit(c) || c == u'-' || (real && IsDecimalMark(c));
    default:
        // Filter 0 and every kind not handled here, such as 7, 9 and 10, accept any character.
        return true;
    }
}

bool AcceptsDigitsPoint(QChar c)
{
    return IsAsciiDigit(c) || c == u'.';
}

QChar DecimalCommaAsPoint(QChar c)
{
    return c == u',' ? QChar(u'.') : c;
}

bool AcceptsFrequencyLabel(QChar c)
{
    static const QString kSymbols = QStringLiteral("[]_ %<>*+-/");
    return IsAsciiDigit(c) || IsAsciiLetter(c) || kSymbols.contains(c);
}

std::optional<QChar> MapChannelNumber(QChar c)
{
    // Only ASCII reaches ChannelEditRules, which is handed a plain char.
    if (c.unicode() > 0x7F)
        return std::nullopt;
    const std::optional<char> taken = ChannelEditRules::ChannelNumberCharacter(c.toLatin1());
    return taken ? std::optional<QChar>(QLatin1Char(*taken)) : std::nullopt;
}

}  // namespace CharFilter
