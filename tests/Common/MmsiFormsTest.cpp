/*
 * Checks CheckMmsi, which sorts a string by its leading digits into a form, extracts the MID and
 * gives a verdict of Accepted, Warned or Refused with a problem code. MmsiVerdictText and
 * MmsiFormText turn that result into text. A value-parameterised suite runs one table of cases,
 * each listing the expected verdict, form, problem, MID and message. Two smaller tests cover the
 * form text and IsDecimalDigits.
 */
#include "MmsiForms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One table row: an input together with everything CheckMmsi and MmsiVerdictText should give for
// it.
struct MmsiCase {
    std::string text;
    MmsiVerdict verdict;
    MmsiForm form;
    MmsiProblem problem;
    int mid;
    std::string message;  // what the command line says; empty for an MMSI taken as it stands
};

// Lets gtest name a failing case by its input text instead of dumping the struct's bytes.
void PrintTo(const MmsiCase& c, std::ostream* out)
{
    *out << "'" << c.text << "'";
}

class MmsiFormsTest : public ::testing::TestWithParam<MmsiCase> {};

TEST_P(MmsiFormsTest, NamesTheFormAndJudgesIt)
{
    const MmsiCase& c = GetParam();
    const HMmsiCheck check = CheckMmsi(c.text);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(check.form, c.form);
    EXPECT_EQ(check.problem, c.problem);
    EXPECT_EQ(check.mid, c.mid);
    // Usable must be true for Accepted and Warned and false only for Refused.
    EXPECT_EQ(check.Usable(), c.verdict != MmsiVerdict::Refused);
    EXPECT_EQ(MmsiVerdictText(c.text, check), c.message);
}

using enum MmsiVerdict;
using enum MmsiForm;
using enum MmsiProblem;

// The MID comes from different digits by form: ship 366999999 gives 366, hand-held 836612345 and
// group call 036612345 give 366, and coast 003661234 gives 366. SAR 111366123 and parent ship
// 983661234 give 366, and device forms report 0. MIDs 200 and 776 sit just outside 201 to 775.
// Inputs that are too short, too long, contain a letter or a leading space, or are empty all fail
// with NotNineDigits.
INSTANTIATE_TEST_SUITE_P(
    Forms, MmsiFormsTest,
    ::testing::Values(
        MmsiCase{"366999999", Accepted, ShipStation, None, 366, ""},
        MmsiCase{"201000001", Accepted, ShipStation, None, 201, ""},
        MmsiCase{"775123456", Accepted, ShipStation, None, 775, ""},
        MmsiCase{"836612345", Accepted, HandHeld, None, 366, ""},
        MmsiCase{"036612345", Warned, GroupCall, None, 366,
                 "036612345 has the form group call, MID 366: it is not one radio's own number; a hand-held radio "
                 "usually carries a ship station's or a hand-held radio's number"},
        MmsiCase{"003661234", Warned, CoastStation, None, 366,
                 "003661234 has the form coast station, MID 366: it is not one radio's own number; a hand-held "
                 "radio usually carries a ship station's or a hand-held radio's number"},
        MmsiCase{"200123456", Refused, ShipStation, MidOutOfRange, 200,
                 "200123456 has the form ship station, but 200 is no MID: MIDs lie between 201 and 775"},
        MmsiCase{"776123456", Refused, ShipStation, MidOutOfRange, 776,
                 "776123456 has the form ship station, but 776 is no MID: MIDs lie between 201 and 775"},
        MmsiCase{"812312345", Refused, HandHeld, MidOutOfRange, 123,
                 "812312345 has the form hand-held radio, but 123 is no MID: MIDs lie between 201 and 775"},
        MmsiCase{"019912345", Refused, GroupCall, MidOutOfRange, 199,
                 "019912345 has the form group call, but 199 is no MID: MIDs lie between 201 and 775"},
        MmsiCase{"111366123", Refused, SarAircraft, NotForHandHeld, 366,
                 "111366123 has the form SAR aircraft: a hand-held radio does not carry such a number"},
        MmsiCase{"970123456", Refused, AisSart, NotForHandHeld, 0,
                 "970123456 has the form AIS-SART: a hand-held radio does not carry such a number"},
        MmsiCase{"972123456", Refused, ManOverboard, NotForHandHeld, 0,
                 "972123456 has the form man overboard device: a hand-held radio does not carry such a number"},
        MmsiCase{"974123456", Refused, EpirbAis, NotForHandHeld, 0,
                 "974123456 has the form EPIRB-AIS: a hand-held radio does not carry such a number"},
        MmsiCase{"983661234", Refused, ParentShipCraft, NotForHandHeld, 366,
                 "983661234 has the form craft associated with a parent ship: a hand-held radio does not carry "
                 "such a number"},
        MmsiCase{"993661234", Refused, AidToNavigation, NotForHandHeld, 366,
                 "993661234 has the form aid to navigation: a hand-held radio does not carry such a number"},
        MmsiCase{"123456789", Refused, NotAnMmsi, NoSuchForm, 0, "no MMSI begins as 123456789 does"},
        MmsiCase{"971123456", Refused, NotAnMmsi, NoSuchForm, 0, "no MMSI begins as 971123456 does"},
        MmsiCase{"000000000", Refused, NotAnMmsi, AllZero, 0, "000000000 is no MMSI: it means that none is set"},
        MmsiCase{"36699999", Refused, NotAnMmsi, NotNineDigits, 0, "an MMSI is 9 digits, '36699999' is not"},
        MmsiCase{"3669999990", Refused, NotAnMmsi, NotNineDigits, 0, "an MMSI is 9 digits, '3669999990' is not"},
        MmsiCase{"36699999x", Refused, NotAnMmsi, NotNineDigits, 0, "an MMSI is 9 digits, '36699999x' is not"},
        MmsiCase{" 36699999", Refused, NotAnMmsi, NotNineDigits, 0, "an MMSI is 9 digits, ' 36699999' is not"},
        MmsiCase{"", Refused, NotAnMmsi, NotNineDigits, 0, "an MMSI is 9 digits, '' is not"}));

TEST(MmsiForms, FormTextAddsTheMidWhereTheFormHasOne)
{
    // The MID is added only for forms that have one, and an all-zero MMSI gives empty text.
    EXPECT_EQ(MmsiFormText(CheckMmsi("836612345")), "hand-held radio, MID 366");
    EXPECT_EQ(MmsiFormText(CheckMmsi("970123456")), "AIS-SART");
    EXPECT_EQ(MmsiFormText(CheckMmsi("000000000")), "");
}

TEST(MmsiForms, DecimalDigitsOfALength)
{
    // The length must match exactly and each character must be a decimal digit.
    EXPECT_TRUE(IsDecimalDigits("006001", 6));
    EXPECT_FALSE(IsDecimalDigits("06001", 6));
    EXPECT_FALSE(IsDecimalDigits("0060011", 6));
    EXPECT_FALSE(IsDecimalDigits("00600A", 6));
    // A six-byte string ending in an embedded NUL is refused, so the check reads the bytes rather
    // than stopping at the NUL.
    EXPECT_FALSE(IsDecimalDigits(std::string("00600\0", 6), 6));
}

}  // namespace
