#pragma once

#include <QString>

// Text conversions of the validating edit boxes: printf-style display formats and the reading of
// typed numbers. Both behave the same whatever the user's locale is.
namespace ValueText {

// Formats one number with a printf-style format. The format's first conversion takes the value as
// the type the conversion expects (integer conversions get the value truncated toward zero), so a
// format that does not match the number still gives a defined text. "%%" gives "%"; any further
// conversion is shown literally.
QString FormatNumber(const QString& format, double value);

// Same for a text: "%s" takes it as it is; a numeric conversion takes its leading number.
QString FormatText(const QString& format, const QString& text);

// The number at the start of text, as the C library's text-to-float conversion reads it: leading
// white space, a sign, digits with one decimal point and an exponent; anything else ends the
// number. No number, or one too large to hold, gives 0.
double LeadingNumber(const QString& text);

}  // namespace ValueText
