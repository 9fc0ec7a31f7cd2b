#pragma once

#include "DelimitedText.h"
#include "ModelSettings.h"
#include "RadioImage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A cell of a sheet that is not taken as it stands: refused, or taken as another value.
struct SheetNote {
    int line = 0;
    std::string row;  // the channel or setting the row names ("USA 16", "USA · TX TOT"); empty for none
    std::string column;
    std::string cell;
    bool refused = true;
    std::string takenAs;  // what an adjusted cell was taken as
    ShownText reason;

    // `line 12 (USA 06), TX Power "Low": refused, the channel is switched off` or
    // `line 14 (EXP1), TX Frequency(MHz) "157.4371": taken as 157.425, lowered to the 25 kHz raster`.
    std::string Line() const;
};

struct SheetImport {
    std::optional<TextReadError> error;  // the sheet cannot be read; nothing else is set then
    std::vector<SheetNote> notes;        // by line, and by column within a line
    bool changed = false;                // some cell was taken that changes the settings
    RadioImage image{};                  // with every cell taken that could be; as given when none was

    int RefusedCount() const;
};

// Takes a sheet (ChannelSheet.h) into an image decoded with the settings, as far as a view could
// make the same change, under the views' rules: a setting of a switched-off channel or group stays,
// one of USA, INTL and CANADA and one channel of each table stay switched on, only a permitted
// channel goes duplex, a preset channel stays scanned, an EXP frequency goes on the raster and into
// the band, a priority channel is one of the group's presets that is switched on, and so on. A cell
// that shows what the image shows changes nothing. Enables are taken before the other cells of
// their row, those switched on before those switched off; groups before channels, channels before
// the group lists.
//
// The header may leave out any column but Group; a sheet may hold some of the rows only, in any
// order. The image that comes back is the image as the program's Save writes it after these
// changes; unchanged, the image given.
SheetImport ImportChannelSheet(const RadioImage& image, const HModelSettings& settings, std::string_view text,
                               char separator);
