#include "CharacterFilter.h"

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
        return IsAsciiDigit(c) || c == u'-' || (real && IsDecimalMark(c));
    default:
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
    if (IsAsciiDigit(c) || c == u'A' || c == u'L' || c == u'P' || c == u'F' || c == u'n')
        return c;
    if (c == u'a' || c == u'l' || c == u'p' || c == u'f')
        return c.toUpper();
    if (c == u'N')
        return QChar(u'n');
    return std::nullopt;
}

}  // namespace CharFilter
