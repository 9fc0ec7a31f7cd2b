/*
 * Converts channel values into the texts the views show: display codes to and from their
 * three-character form through one substitution table, and power, aux, duplex, scan and frequency
 * values to labels. The two code conversions apply that table in opposite directions, so for a
 * code within 12 bits the text from DisplayCodeToText reads back to the same code.
 */
#include "ChannelTexts.h"

#include "ShownText.h"
#include "StringFormat.h"

#include <array>
#include <cctype>

namespace {

constexpr int kDisplayDigits = 3;

// Hexadecimal digit <-> the character the radio shows for it.
struct DigitSubstitution {
    char hexDigit;
    char shown;
};
constexpr std::array<DigitSubstitution, 4> kDisplaySubstitutions{{
    {'B', 'L'},
    {'C', ' '},
    {'D', 'n'},
    {'E', 'P'},
}};

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

std::string DisplayCodeToText(int displayCode)
{
    // %03X pads to three upper-case hex digits, e.g. 0x16C gives "16C", then "16 " after
    // substitution and "16" after trimming.
    std::string text = StringFormat("%03X", static_cast<unsigned>(displayCode));
    for (char& c : text) {
        for (const DigitSubstitution& s : kDisplaySubstitutions) {
            if (c == s.hexDigit) {
                c = s.shown;
                break;
            }
        }
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    return text;
}

int DisplayTextToCode(std::string_view displayText, bool upperNMeansD)
{
    std::string digits(displayText.substr(0, kDisplayDigits));
    // Padding with spaces, which become C below, lets a short text such as "16" read back as
    // 0x16C.
    digits.resize(kDisplayDigits, ' ');
    for (char& c : digits) {
        for (const DigitSubstitution& s : kDisplaySubstitutions) {
            if (c == s.shown) {
                c = s.hexDigit;
                break;
            }
        }
        // This runs after the substitution pass, so a lower-case n has already become D.
        if (upperNMeansD && c == 'N') {
            c = 'D';
        }
    }
    int code = 0;
    for (const char c : digits) {
        const int value = HexDigitValue(c);
        // Reading stops at the first character that is no hex digit and keeps the digits so far:
        // "7X" gives 0x7.
        if (value < 0) {
            break;
        }
        code = code * 16 + value;
    }
    return code;
}

std::string FrequencyText(int hz)
{
    return StringFormat("%7.3f", hz / 1000000.0);
}

std::string PowerText(int powerCode)
{
    static constexpr std::array<const char*, 4> kPowerTexts{
        VELMOR_TEXT("Choices", "Normal"), VELMOR_TEXT("Choices", "Low"), VELMOR_TEXT("Choices", "Power Up"),
        VELMOR_TEXT("Choices", "TX INH")};
    if (powerCode < 0 || powerCode >= static_cast<int>(kPowerTexts.size())) {
        return {};
    }
    return kPowerTexts[static_cast<std::size_t>(powerCode)];
}

std::string AuxText(int auxNibble)
{
    // The stored nibble is one above the number shown: 1 gives "0".
    return auxNibble == 0 ? std::string(VELMOR_TEXT("Choices", "off")) : StringFormat("%d", auxNibble - 1);
}

std::string DuplexText(bool duplex)
{
    return duplex ? VELMOR_TEXT("Choices", "Duplex") : VELMOR_TEXT("Choices", "Simplex");
}

std::string ScanText(bool inScanMemory)
{
    return inScanMemory ? "SCAN" : "SKIP";
}
