#pragma once

#include "HSameCodeParams.h"
#include "RadioImage.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The radio's identity: its DSC record (the user MMSI and the remaining count) and its six SAME
// place codes. It belongs to the radio: a download leaves it as the radio holds it, and only a
// change made on purpose (ApplyIdentityChange) writes it.
using SameCodes = std::array<std::string, HSameCodeParams::kCodeCount>;

struct HRadioIdentity {
    std::string mmsi;  // nine digits, "000000000" when none is set
    int remainingCount = 0;
    SameCodes sameCodes;

    bool MmsiSet() const;
};

HRadioIdentity RadioIdentityOf(const RadioImage& image);

// What a change of the radio's identity writes; a part left empty stays as the radio holds it.
struct HRadioIdentityChange {
    std::optional<std::string> mmsi = std::nullopt;  // nine digits, checked with CheckMmsi
    std::optional<SameCodes> sameCodes = std::nullopt;
    bool replaceMmsi = false;  // a radio whose MMSI is set takes a new one only with this
    // The radio's MMSI as the user saw it when confirming the change: a radio holding another one
    // is not changed. Empty: not checked.
    std::optional<std::string> confirmedMmsi = std::nullopt;

    bool Empty() const { return !mmsi && !sameCodes; }
};

// Why the radio refuses a change (nothing is written then).
enum class IdentityRefusal {
    None,
    MmsiAlreadySet,  // the radio holds another MMSI and the change may not replace it
    OtherRadio,      // the radio's MMSI is not the one the user confirmed
};

IdentityRefusal CheckIdentityChange(const RadioImage& radio, const HRadioIdentityChange& change);
// Writes the parts of the change into the radio's image; every other byte stays as it is.
void ApplyIdentityChange(RadioImage& radio, const HRadioIdentityChange& change);

// A SAME place code is exactly six digits.
bool IsSameCode(std::string_view code);

// After a download: the MMSI the radio kept, when the document holds an MMSI (not zero) that
// differs from it; nothing otherwise. The radio's image is the one written.
std::optional<std::string> KeptMmsi(const RadioImage& document, const RadioImage& written);
