/*
 * Reads one cell of the channel sheet as its column expects and gives a CellReading. That reading
 * either refuses the cell with a reason, or says what the cell held, what value is taken and why
 * the two differ. Every reader trims blanks first, and choice cells also fold case and inner
 * blanks before comparing. Frequency cells are parsed to whole Hz here, then moved onto the raster
 * and into the band by ChannelEditRules.
 */
#include "SheetCells.h"

#include "ChannelDescriptors.h"
#include "ChannelEditRules.h"
#include "ChannelTexts.h"
#include "HATISParams.h"

#include <cctype>
#include <limits>
#include <utility>

namespace {

constexpr int kMegahertzDigits = 9;  // more whole MHz than any box takes
constexpr int kHzDigits = 6;         // digits after the point that make whole Hz

// Capitals, blanks at either end dropped and each run of blanks inside made one.
std::string Folded(std::string_view text)
{
    std::string folded;
    for (const char c : TrimmedCell(text)) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (blank && !folded.empty() && folded.back() == ' ')
            continue;
        folded += blank ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return folded;
}

CellReading Refused(ShownText refusal)
{
    CellReading reading;
    reading.refusal = std::move(refusal);
    return reading;
}

CellReading Taken(int value, std::string says, std::string taken, ShownText adjustment = {})
{
    // ok is set true and refusal is left empty, keeping the header's rule that a taken cell has no
    // refusal.
    return {true, value, std::move(says), std::move(taken), std::move(adjustment), {}};
}

std::string ChoiceList(const std::vector<HChoiceItem>& entries)
{
    std::string list;
    for (const HChoiceItem& entry : entries)
        list += (list.empty() ? "" : ", ") + TrimmedCell(entry.text);
    return list;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whole Hz of "MHz[.fraction]"; -1 when the text is no such number.
long long ParseMegahertz(std::string_view text)
{
    long long hz = 0;
    int wholeDigits = 0;
    std::size_t i = 0;
    // A tenth whole digit refuses the text, which also keeps hz far from overflowing once it is
    // multiplied by a million.
    for (; i < text.size() && IsDigit(text[i]); ++i, ++wholeDigits) {
        if (wholeDigits == kMegahertzDigits)
            return -1;
        hz = hz * 10 + (text[i] - '0');
    }
    hz *= 1'000'000;
    if (i < text.size() && (text[i] == '.' || text[i] == ','))
        ++i;
    else if (i < text.size())
        return -1;
    // Each fraction digit is worth a tenth of the one before, starting at 100 kHz. Digits past the
    // sixth are checked but dropped, not rounded. Example: "156.050" gives 156 000 000 + 50 000 =
    // 156 050 000.
    long long unit = 100'000;
    int fractionDigits = 0;
    for (; i < text.size(); ++i, ++fractionDigits) {
        if (!IsDigit(text[i]))
            return -1;
        if (fractionDigits < kHzDigits) {
            hz += (text[i] - '0') * unit;
            unit /= 10;
        }
    }
    // Empty text and a point alone are refused, while "156." and ".5" are taken.
    return wholeDigits + fractionDigits == 0 ? -1 : hz;
}

std::string ShownFrequency(long long hz)
{
    // A value above the int range is shown as empty text rather than passed to FrequencyText.
    return hz <= std::numeric_limits<int>::max() ? TrimmedCell(FrequencyText(static_cast<int>(hz))) : std::string();
}

}  // namespace

ShownText SheetText(const char* text, std::vector<ShownText> args)
{
    return {kSheetTextContext, text, std::move(args)};
}

std::string TrimmedCell(std::string_view cell)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!cell.empty() && blank(cell.front()))
        cell.remove_prefix(1);
    while (!cell.empty() && blank(cell.back()))
        cell.remove_suffix(1);
    return std::string(cell);
}

CellReading ReadChoiceCell(std::string_view cell, const std::vector<HChoiceItem>& entries)
{
    const std::string wanted = Folded(cell);
    const HChoiceItem* found = nullptr;
    for (const HChoiceItem& entry : entries) {
        if (Folded(entry.text) != wanted)
            continue;
        // Two entries with the same folded text are accepted when they carry the same value, and
        // the first one found is kept.
        if (found != nullptr && found->value != entry.value)
            return Refused(SheetText(VELMOR_TEXT("ChannelSheet", "\"%1\" names more than one entry of the list"),
                                     {ShownValue(TrimmedCell(entry.text))}));
        found = &entry;
    }
    if (found == nullptr)
        return Refused(SheetText(VELMOR_TEXT("ChannelSheet", "not one of %1"), {ShownValue(ChoiceList(entries))}));
    const std::string shown = TrimmedCell(found->text);
    return Taken(found->value, shown, shown);
}

CellReading ReadFrequencyCell(std::string_view cell)
{
    const long long hz = ParseMegahertz(TrimmedCell(cell));
    if (hz < 0)
        return Refused(SheetText(VELMOR_TEXT("ChannelSheet", "not a frequency in MHz, such as 156.050")));
    const int taken = ChannelEditRules::FrequencyInBand(hz);
    const ShownText lowered = SheetText(VELMOR_TEXT("ChannelSheet", "lowered to the 25 kHz raster"));
    const ShownText intoBand = SheetText(
        VELMOR_TEXT("ChannelSheet", "brought into the band of %1 to %2 MHz"),
        {ShownValue(ShownFrequency(kMinFrequencyHz)), ShownValue(ShownFrequency(kMaxFrequencyHz))});
    // onRaster compares the raster value with hz itself. inBand compares the final value with the
    // raster value, so any change left after the raster step is reported as bringing the frequency
    // into the band.
    const bool onRaster = ChannelEditRules::FrequencyOnRaster(hz) == hz;
    const bool inBand = taken == ChannelEditRules::FrequencyOnRaster(hz);
    ShownText adjustment;
    if (!onRaster && !inBand)
        adjustment = SheetText(VELMOR_TEXT("ChannelSheet", "%1, %2"), {lowered, intoBand});
    else if (!onRaster)
        adjustment = lowered;
    else if (!inBand)
        adjustment = intoBand;
    // says is the frequency parsed from the cell, and taken is the value after both steps.
    return Taken(taken, ShownFrequency(hz), ShownFrequency(taken), adjustment);
}

CellReading ReadChannelNumberCell(std::string_view cell)
{
    const std::string text = TrimmedCell(cell);
    const ShownText refusal = SheetText(
        VELMOR_TEXT("ChannelSheet", "a channel number has up to three of the characters 0-9, A, L, N, P and F"));
    if (text.size() > static_cast<std::size_t>(ChannelEditRules::kChannelNumberLength))
        return Refused(refusal);
    std::string number;
    for (const char c : text) {
        const std::optional<char> taken = ChannelEditRules::ChannelNumberCharacter(c);
        if (!taken)
            return Refused(refusal);
        number += static_cast<char>(std::toupper(static_cast<unsigned char>(*taken)));
    }
    // An empty cell passes with an empty number. value stays 0 because the number is carried in
    // taken.
    if (number == text)
        return Taken(0, text, number);
    return Taken(0, text, number, SheetText(VELMOR_TEXT("ChannelSheet", "in capitals, as the channel view writes it")));
}

CellReading ReadAtisCodeCell(std::string_view cell)
{
    const std::string text = TrimmedCell(cell);
    constexpr std::size_t kLength = HATISParams::kCodeLength;
    // The size check comes first so that kLength - text.size() below cannot wrap around.
    bool digits = text.size() <= kLength;
    for (const char c : text)
        digits = digits && IsDigit(c);
    if (!digits)
        return Refused(SheetText(VELMOR_TEXT("ChannelSheet", "an ATIS code has up to ten digits")));
    // Example with a code length of ten: "12345" is taken as "1234500000", and an empty cell
    // becomes all zeros.
    const std::string code = text + std::string(kLength - text.size(), '0');
    if (code == text)
        return Taken(0, text, code);
    return Taken(0, text, code, SheetText(VELMOR_TEXT("ChannelSheet", "filled with 0 at its end to ten digits")));
}
