/*
 * Checks a text typed as a hand-held radio's own MMSI and words the result. CheckMmsi rejects a
 * wrong length and the all-zero mark, takes the first rule in kFormRules whose prefix the text
 * starts with, reads the MID from where that rule says it begins, and returns the rule's verdict
 * unless the MID is out of range. The text functions only turn the resulting HMmsiCheck into the
 * command line's wording.
 */
#include "MmsiForms.h"

#include <algorithm>

namespace {

constexpr int kNoMid = -1;

// The forms known by their first digits, the longer prefixes first. A ship station's number has no
// prefix of its own: its first digit is the MID's.
struct FormRule {
    std::string_view prefix;
    MmsiForm form;
    int midAt;  // where the MID begins, kNoMid for a form without one
    MmsiVerdict verdict;
};

// The search stops at the first matching prefix, so order matters: "00" must come before "0", so
// 001234567 is a coast station and 012345678 a group call. No rule is just "1", so 112345678
// matches nothing.
constexpr FormRule kFormRules[] = {
    {"111", MmsiForm::SarAircraft, 3, MmsiVerdict::Refused},
    {"970", MmsiForm::AisSart, kNoMid, MmsiVerdict::Refused},
    {"972", MmsiForm::ManOverboard, kNoMid, MmsiVerdict::Refused},
    {"974", MmsiForm::EpirbAis, kNoMid, MmsiVerdict::Refused},
    {"98", MmsiForm::ParentShipCraft, 2, MmsiVerdict::Refused},
    {"99", MmsiForm::AidToNavigation, 2, MmsiVerdict::Refused},
    {"00", MmsiForm::CoastStation, 2, MmsiVerdict::Warned},
    {"0", MmsiForm::GroupCall, 1, MmsiVerdict::Warned},
    {"8", MmsiForm::HandHeld, 1, MmsiVerdict::Accepted},
    {"2", MmsiForm::ShipStation, 0, MmsiVerdict::Accepted},
    {"3", MmsiForm::ShipStation, 0, MmsiVerdict::Accepted},
    {"4", MmsiForm::ShipStation, 0, MmsiVerdict::Accepted},
    {"5", MmsiForm::ShipStation, 0, MmsiVerdict::Accepted},
    {"6", MmsiForm::ShipStation, 0, MmsiVerdict::Accepted},
    {"7", MmsiForm::ShipStation, 0, MmsiVerdict::Accepted},
};

constexpr int kMidLength = 3;

// Reads kMidLength digits from position at as a decimal number. The caller has already checked for
// nine digits, and every midAt plus three fits in them. For 012345678 at 1, the digits 123 give
// 123.
int MidAt(std::string_view mmsi, int at)
{
    int mid = 0;
    for (const char digit : mmsi.substr(static_cast<std::size_t>(at), kMidLength))
        mid = mid * 10 + (digit - '0');
    return mid;
}

// Defaults to NotAnMmsi with no MID, for refusals found before any rule matches.
HMmsiCheck Refused(MmsiProblem problem, MmsiForm form = MmsiForm::NotAnMmsi, int mid = 0)
{
    return {MmsiVerdict::Refused, form, problem, mid};
}

}  // namespace

bool IsDecimalDigits(std::string_view text, std::size_t count)
{
    return text.size() == count && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

HMmsiCheck CheckMmsi(std::string_view text)
{
    if (!IsDecimalDigits(text, kMmsiDigits))
        return Refused(MmsiProblem::NotNineDigits);
    if (text == kMmsiNotSet)
        return Refused(MmsiProblem::AllZero);
    const auto rule = std::find_if(std::begin(kFormRules), std::end(kFormRules),
                                   [text](const FormRule& r) { return text.starts_with(r.prefix); });
    if (rule == std::end(kFormRules))
        return Refused(MmsiProblem::NoSuchForm);
    // Forms without a MID keep mid 0, which MmsiFormText reads as no MID to show.
    const int mid = rule->midAt == kNoMid ? 0 : MidAt(text, rule->midAt);
    // Refused forms return here before the range check, so 111 followed by digits outside 201..775
    // still reports NotForHandHeld, with the digits read.
    if (rule->verdict == MmsiVerdict::Refused)
        return Refused(MmsiProblem::NotForHandHeld, rule->form, mid);
    // Example: 800123456 matches "8", and the digits at 1 give 1, below 201, so it is refused.
    // 836612345 gives 366 and is accepted as a hand-held's number.
    if (mid < kLowestMid || mid > kHighestMid)
        return Refused(MmsiProblem::MidOutOfRange, rule->form, mid);
    // Only Accepted and Warned reach this line, always with problem None.
    return {rule->verdict, rule->form, MmsiProblem::None, mid};
}

std::string_view MmsiFormName(MmsiForm form)
{
    switch (form) {
    case MmsiForm::ShipStation:
        return "ship station";
    case MmsiForm::GroupCall:
        return "group call";
    case MmsiForm::CoastStation:
        return "coast station";
    case MmsiForm::HandHeld:
        return "hand-held radio";
    case MmsiForm::SarAircraft:
        return "SAR aircraft";
    case MmsiForm::AisSart:
        return "AIS-SART";
    case MmsiForm::ManOverboard:
        return "man overboard device";
    case MmsiForm::EpirbAis:
        return "EPIRB-AIS";
    case MmsiForm::ParentShipCraft:
        return "craft associated with a parent ship";
    case MmsiForm::AidToNavigation:
        return "aid to navigation";
    case MmsiForm::NotAnMmsi:
        break;
    }
    return {};
}

std::string MmsiFormText(const HMmsiCheck& check)
{
    std::string text(MmsiFormName(check.form));
    // A mid of 0 (a form without a MID, or a refusal before a rule matched) leaves the form's name
    // alone.
    if (check.mid != 0)
        text += ", MID " + std::to_string(check.mid);
    return text;
}

std::string MmsiVerdictText(std::string_view mmsi, const HMmsiCheck& check)
{
    const std::string number(mmsi);
    const std::string form(MmsiFormName(check.form));
    // The problem picks the text; the verdict counts only when there is no problem, giving the
    // warning for Warned and an empty text for Accepted.
    switch (check.problem) {
    case MmsiProblem::NotNineDigits:
        return "an MMSI is 9 digits, '" + number + "' is not";
    case MmsiProblem::AllZero:
        return "000000000 is no MMSI: it means that none is set";
    case MmsiProblem::NoSuchForm:
        return "no MMSI begins as " + number + " does";
    case MmsiProblem::MidOutOfRange:
        return number + " has the form " + form + ", but " + std::to_string(check.mid) +
            " is no MID: MIDs lie between 201 and 775";
    case MmsiProblem::NotForHandHeld:
        return number + " has the form " + form + ": a hand-held radio does not carry such a number";
    case MmsiProblem::None:
        break;
    }
    if (check.verdict == MmsiVerdict::Warned)
        return number + " has the form " + MmsiFormText(check) +
            ": it is not one radio's own number; a hand-held radio usually carries a ship station's or a "
            "hand-held radio's number";
    return {};
}
