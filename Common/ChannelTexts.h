#pragma once

#include <string>
#include <string_view>

// The radio stores a channel number as a 12-bit display code written in hexadecimal, with the
// digits B, C, D and E standing for "L", a space, "n" and "P". A two-character number ends in C
// (0x16C is "16"); trailing spaces are dropped from the text.
std::string DisplayCodeToText(int displayCode);
// The reverse: the first three characters (padded with spaces) read as hexadecimal, reading
// stopping at the first character that is no hexadecimal digit. For EXP channels "N" means D too.
int DisplayTextToCode(std::string_view displayText, bool upperNMeansD);

// "%7.3f" MHz, e.g. 156050000 gives "156.050".
std::string FrequencyText(int hz);
// "Normal", "Low", "Power Up", "TX INH"; empty for a code outside 0..3.
std::string PowerText(int powerCode);
// "off" for 0, otherwise the value minus one.
std::string AuxText(int auxNibble);
std::string DuplexText(bool duplex);      // "Duplex" / "Simplex"
std::string ScanText(bool inScanMemory);  // "SCAN" / "SKIP"
inline constexpr std::string_view kPresetScanText = "PST";
