#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The forms of a Maritime Mobile Service Identity (ITU-R M.585): nine digits whose first ones say
// what kind of station the number names, with the three Maritime Identification Digits (MID) of
// its country among them.
enum class MmsiForm {
    NotAnMmsi,        // not nine digits, all zero, or no known form
    ShipStation,      // MID X X X X X X, the MID beginning with 2 to 7
    GroupCall,        // 0 MID X X X X X
    CoastStation,     // 0 0 MID X X X X
    HandHeld,         // 8 MID X X X X X: a portable VHF radio with DSC
    SarAircraft,      // 1 1 1 MID X X X
    AisSart,          // 9 7 0 X X X X X X
    ManOverboard,     // 9 7 2 X X X X X X
    EpirbAis,         // 9 7 4 X X X X X X
    ParentShipCraft,  // 9 8 MID X X X X: a craft associated with a parent ship
    AidToNavigation,  // 9 9 MID X X X X
};

// What a hand-held radio may take as its own MMSI. A ship station's and a hand-held's number are
// what it carries; a group call's or a coast station's number is possible but rarely meant, so it
// is only warned about. Every other form belongs to a device or station that is not a hand-held
// radio, and is refused with the forms that are no MMSI at all.
enum class MmsiVerdict { Accepted, Warned, Refused };

// Why a text is refused; None when it is not.
enum class MmsiProblem {
    None,
    NotNineDigits,
    AllZero,        // "000000000": the radio's mark for "not set"
    NoSuchForm,     // its first digits begin no form (1 without 11, 96, 975 ...)
    MidOutOfRange,  // the three MID digits lie outside 201..775
    NotForHandHeld  // a form of another kind of station
};

struct HMmsiCheck {
    MmsiVerdict verdict = MmsiVerdict::Refused;
    MmsiForm form = MmsiForm::NotAnMmsi;
    MmsiProblem problem = MmsiProblem::None;
    int mid = 0;  // the Maritime Identification Digits, 0 for a form without them

    bool Usable() const { return verdict != MmsiVerdict::Refused; }
};

inline constexpr std::size_t kMmsiDigits = 9;
inline constexpr int kLowestMid = 201;
inline constexpr int kHighestMid = 775;
// The MMSI of a radio that has none.
inline constexpr std::string_view kMmsiNotSet = "000000000";

// Whether the text is exactly `count` decimal digits.
bool IsDecimalDigits(std::string_view text, std::size_t count);

// Checks a text typed as a hand-held radio's own MMSI.
HMmsiCheck CheckMmsi(std::string_view text);

// The form's name in the command line's words, "ship station"; empty for NotAnMmsi.
std::string_view MmsiFormName(MmsiForm form);
// The form in the command line's words with its MID, "ship station, MID 366".
std::string MmsiFormText(const HMmsiCheck& check);
// Why the MMSI is refused, or what its warning says, in the command line's words; empty when it
// is accepted as it stands.
std::string MmsiVerdictText(std::string_view mmsi, const HMmsiCheck& check);
