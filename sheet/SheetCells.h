#pragma once

#include "HChoiceDesc.h"
#include "ShownText.h"

#include <string>
#include <string_view>
#include <vector>

// The context of the texts about a sheet that the desktop program shows.
inline constexpr const char* kSheetTextContext = "ChannelSheet";

// A text about a sheet, a template marked with VELMOR_TEXT("ChannelSheet", ...), with its arguments.
ShownText SheetText(const char* text, std::vector<ShownText> args = {});

// A cell of the channel sheet read as its column reads it, the way the view's control would take
// the same text.
struct CellReading {
    bool ok = false;
    int value = 0;         // what is taken: the value of a list's entry, Hz of a frequency
    std::string says;      // what the cell says, written as the program shows it
    std::string taken;     // what is taken, written as the program shows it
    ShownText adjustment;  // why what is taken differs from what the cell says; empty when it does not
    ShownText refusal;     // why the cell cannot be taken; empty when ok
};

// One of the entries of a list or box, told apart without regard to capitals or to runs of blanks.
CellReading ReadChoiceCell(std::string_view cell, const std::vector<HChoiceItem>& entries);

// A frequency in MHz with "." (or, as the channel view takes it, ",") as the decimal point, taken in
// whole Hz on the 25 kHz raster and within the band.
CellReading ReadFrequencyCell(std::string_view cell);

// An EXP channel number: up to three of the characters the channel number box takes, in capitals.
CellReading ReadChannelNumberCell(std::string_view cell);

// An ATIS code: up to ten digits, a shorter code filled with "0" at its end as the ATIS view fills
// it.
CellReading ReadAtisCodeCell(std::string_view cell);

// The text without blanks at either end.
std::string TrimmedCell(std::string_view cell);
