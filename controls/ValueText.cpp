/*
 * Formats one value with a printf-style format and reads the leading decimal number of a text.
 * Format walks the format once. It copies plain characters, turns "%%" into "%", and hands only
 * the first well-formed conversion to ReadConversion and FormatConversion. Every later or
 * malformed conversion stays as written. FormatConversion rebuilds each directive from its flags,
 * width and precision and adds its own length modifier, so the argument always has the type
 * asprintf reads. LeadingNumber is used both for a text given to a numeric conversion and for
 * typed numbers.
 */
#include "ValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

namespace ValueText {
namespace {

using Argument = std::variant<double, QString>;

// One conversion found in a format. flagsWidthPrecision is the text between "%" and any length
// modifier: for "%-8.2lf" it is "-8.2", and type is 'f'.
struct Conversion {
    qsizetype begin = -1;  // position of "%"; -1 when the format has no conversion
    qsizetype end = 0;     // one past the conversion character
    QString flagsWidthPrecision;
    QChar type;
};

bool IsFlag(QChar c)
{
    return c == u'-' || c == u'+' || c == u' ' || c == u'#' || c == u'0';
}
bool IsLengthModifier(QChar c)
{
    return c == u'h' || c == u'l' || c == u'L' || c == u'q' || c == u'j' || c == u'z' || c == u't';
}
bool IsKnownType(QChar c)
{
    return QStringLiteral("diouxXcfFeEgGaAs").contains(c);
}

// Reads the conversion that starts at format[percent] (which is "%"); begin stays -1 when it is
// not one that can be formatted.
Conversion ReadConversion(const QString& format, qsizetype percent)
{
    Conversion conversion;
    qsizetype i = percent + 1;
    const qsizetype size = format.size();
    while (i < size && IsFlag(format[i]))
        ++i;
    while (i < size && format[i].isDigit())
        ++i;
    if (i < size && format[i] == u'.') {
        ++i;
        while (i < size && format[i].isDigit())
            ++i;
    }
    const qsizetype modifiersEnd = i;
    while (i < size && IsLengthModifier(format[i]))
        ++i;
    // A missing or unknown type character leaves begin at -1. For example, "%5" at the end of the
    // format, "%y" or "%*d" all do this, and Format then copies the "%" as plain text.
    if (i >= size || !IsKnownType(format[i]))
        return conversion;
    conversion.begin = percent;
    conversion.end = i + 1;
    conversion.flagsWidthPrecision = format.mid(percent + 1, modifiersEnd - percent - 1);
    conversion.type = format[i];
    return conversion;
}

double AsNumber(const Argument& argument)
{
    if (const auto* number = std::get_if<double>(&argument))
        return *number;
    // A text given to a numeric conversion counts by its leading number, so "12.5abc" gives 12.5
    // and "abc" gives 0.
    return LeadingNumber(std::get<QString>(argument));
}

QString FormatConversion(const Conversion& conversion, const Argument& argument)
{
    // The user's length modifier is dropped here, because each branch below appends the one that
    // matches the value it passes.
    const QString directive = u'%' + conversion.flagsWidthPrecision;
    const QChar type = conversion.type;
    if (type == u's') {
        // A number under %s is shown as QString::number writes it, so 2.5 becomes "2.5".
        const QString text = std::holds_alternative<QString>(argument) ? std::get<QString>(argument)
                                                                       : QString::number(std::get<double>(argument));
        return QString::asprintf(qUtf8Printable(directive + u's'), qUtf8Printable(text));
    }
    const double number = AsNumber(argument);
    if (QStringLiteral("fFeEgGaA").contains(type))
        return QString::asprintf(qUtf8Printable(directive + type), number);
    // Integer conversions: truncate toward zero within the range of the argument type.
    const double clamped = std::clamp(std::trunc(number), -9.2e18, 9.2e18);
    if (type == u'c')
        return QString::asprintf(qUtf8Printable(directive + u'c'), static_cast<int>(std::clamp(clamped, 0.0, 255.0)));
    if (type == u'd' || type == u'i')
        return QString::asprintf(qUtf8Printable(directive + QStringLiteral("ll") + type),
                                 static_cast<long long>(clamped));
    // The unsigned conversions o, u, x and X go through long long, so negatives wrap modulo 2^64:
    // -1 with "%x" gives "ffffffffffffffff".
    return QString::asprintf(qUtf8Printable(directive + QStringLiteral("ll") + type),
                             static_cast<unsigned long long>(static_cast<long long>(clamped)));
}

QString Format(const QString& format, const Argument& argument)
{
    QString result;
    // Only one value is ever consumed: "%d of %d" with 3 gives "3 of %d".
    bool argumentUsed = false;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c != u'%') {
            result += c;
            ++i;
            continue;
        }
        // "%%" is checked before any conversion is read, so "%%d" gives "%d" and uses no argument.
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            result += u'%';
            i += 2;
            continue;
        }
        const Conversion conversion = ReadConversion(format, i);
        // Only the "%" is copied here; the characters after it go through the loop again as plain
        // text.
        if (argumentUsed || conversion.begin < 0) {
            result += c;
            ++i;
            continue;
        }
        result += FormatConversion(conversion, argument);
        argumentUsed = true;
        i = conversion.end;
    }
    return result;
}

}  // namespace

QString FormatNumber(const QString& format, double value)
{
    return Format(format, value);
}

QString FormatText(const QString& format, const QString& text)
{
    return Format(format, text);
}

double LeadingNumber(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    // These are the C locale's white-space characters: space and tab through carriage return.
    while (first != last && (*first == ' ' || (*first >= '\t' && *first <= '\r')))
        ++first;
    bool negative = false;
    // The sign is taken here because from_chars accepts no leading "+". After a sign, another sign
    // fails the digit check below, so "+-5" gives 0.
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    // Only plain decimal numbers count: the C conversion's "inf", "nan" and hexadecimal forms never
    // reach these boxes through their filters, and reading them as 0 keeps every value finite.
    if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '.'))
        return 0;
    double value = 0;
    // Reading stops at the first character that cannot continue the number, so "1.5e3kg" gives
    // 1500 and "." alone fails.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // A value out of range reports an error, so "1e400" gives 0 rather than infinity.
    if (error != std::errc() || end == first || !std::isfinite(value))
        return 0;
    return negative ? -value : value;
}

}  // namespace ValueText
