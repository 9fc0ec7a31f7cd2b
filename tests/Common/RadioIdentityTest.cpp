/*
 * Checks the radio-identity helpers: RadioIdentityOf reads the MMSI, the DSC remaining count and
 * six SAME codes from an image. CheckIdentityChange decides whether a change may be written to a
 * radio, and ApplyIdentityChange writes it. KeptMmsi reports when a radio's MMSI differs from a
 * document's. ImageWith builds each test image from the built-in SV62A default through HDSCParams
 * and HSameCodeParams.
 */
#include "RadioIdentity.h"
#include "DefaultImages.h"
#include "HDSCParams.h"
#include "ImageMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The built-in SV62A image with the given MMSI, remaining count and SAME codes.
RadioImage ImageWith(const std::string& mmsi, int remainingCount = 0, const SameCodes& same = {})
{
    RadioImage image = *BuiltInDefaultImage(kProductType62A);
    HDSCParams dsc;
    dsc.SetMMSI(mmsi);
    dsc.SetValue(HDSCParams::kRemainCount, remainingCount);
    dsc.Encode(image);
    HSameCodeParams codes;
    for (int i = 0; i < HSameCodeParams::kCodeCount; ++i)
        codes.SetCode(i, same[static_cast<std::size_t>(i)].empty() ? "000000" : same[static_cast<std::size_t>(i)]);
    codes.Encode(image);
    return image;
}

const SameCodes kSomeCodes{"006001", "006003", "006005", "006007", "006009", "006011"};

TEST(RadioIdentity, ReadsMmsiCountAndCodes)
{
    const HRadioIdentity identity = RadioIdentityOf(ImageWith("366999999", 2, kSomeCodes));
    EXPECT_EQ(identity.mmsi, "366999999");
    EXPECT_TRUE(identity.MmsiSet());
    EXPECT_EQ(identity.remainingCount, 2);
    EXPECT_EQ(identity.sameCodes, kSomeCodes);
    // The test expects the built-in default to carry no MMSI.
    EXPECT_FALSE(RadioIdentityOf(*BuiltInDefaultImage(kProductType62A)).MmsiSet());
}

// An erased radio holds 0xFF where the digits belong: the text says so, nine characters long, and
// counts as set, so that only a replacement made on purpose writes over it.
TEST(RadioIdentity, AnMmsiOfNoDigitsShowsItsNibbles)
{
    RadioImage image = *BuiltInDefaultImage(kProductType62A);
    // Byte 0x3F followed by four 0xFF bytes gives nibbles 3 and then F repeated; the first nine
    // nibbles make "3FFFFFFFF".
    std::fill_n(image.begin() + ImageMap::kMmsi, 5, 0xFF);
    image[ImageMap::kMmsi] = 0x3F;
    const HRadioIdentity identity = RadioIdentityOf(image);
    EXPECT_EQ(identity.mmsi, "3FFFFFFFF");
    EXPECT_TRUE(identity.MmsiSet());
}

struct RefusalCase {
    const char* name;
    std::string radioMmsi;
    HRadioIdentityChange change;
    IdentityRefusal refusal;
};

TEST(RadioIdentity, ARadioRefusesAChangeOnlyForItsOwnMmsi)
{
    // A blank radio takes any MMSI, and a set radio refuses a different one unless replaceMmsi is
    // set. The same MMSI again, or SAME codes alone, pass. A confirmedMmsi that differs from the
    // radio's own gives OtherRadio even when replaceMmsi is set.
    const RefusalCase cases[] = {
        {"blank radio", "000000000", {.mmsi = "366123456"}, IdentityRefusal::None},
        {"set radio", "366999999", {.mmsi = "366123456"}, IdentityRefusal::MmsiAlreadySet},
        {"set radio, replace", "366999999", {.mmsi = "366123456", .replaceMmsi = true}, IdentityRefusal::None},
        {"the same MMSI again", "366999999", {.mmsi = "366999999"}, IdentityRefusal::None},
        {"SAME codes of a set radio", "366999999", {.sameCodes = kSomeCodes}, IdentityRefusal::None},
        {"confirmed", "366999999", {.sameCodes = kSomeCodes, .confirmedMmsi = "366999999"}, IdentityRefusal::None},
        {"another radio",
         "366999999",
         {.mmsi = "366123456", .replaceMmsi = true, .confirmedMmsi = "000000000"},
         IdentityRefusal::OtherRadio},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckIdentityChange(ImageWith(c.radioMmsi), c.change), c.refusal);
    }
}

// Only the fields of the change are written: the remaining count, the parts not asked for and
// every other byte keep the radio's values.
TEST(RadioIdentity, AChangeWritesItsFieldsAndNothingElse)
{
    // A remaining count of 3 shows whether a change rewrites the count.
    const RadioImage radio = ImageWith("366999999", 3, kSomeCodes);
    // Each new code differs from its slot in kSomeCodes, and the "000000" slots check that zero
    // codes are written too.
    const SameCodes newCodes{"106001", "106003", "000000", "000000", "000000", "999999"};
    const struct {
        const char* name;
        HRadioIdentityChange change;
        HRadioIdentity expected;
    } cases[] = {
        {"MMSI", {.mmsi = "836612345"}, {"836612345", 3, kSomeCodes}},
        {"SAME codes", {.sameCodes = newCodes}, {"366999999", 3, newCodes}},
        {"both", {.mmsi = "836612345", .sameCodes = newCodes}, {"836612345", 3, newCodes}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RadioImage changed = radio;
        ApplyIdentityChange(changed, c.change);
        const HRadioIdentity identity = RadioIdentityOf(changed);
        EXPECT_EQ(identity.mmsi, c.expected.mmsi);
        EXPECT_EQ(identity.remainingCount, c.expected.remainingCount);
        EXPECT_EQ(identity.sameCodes, c.expected.sameCodes);
        std::vector<std::size_t> changedBytes;
        for (std::size_t offset = 0; offset < radio.size(); ++offset) {
            if (changed[offset] != radio[offset])
                changedBytes.push_back(offset);
        }
        // The range 0x0037 to 0x005A is the six six-byte SAME codes (0x37 + 6×6 = 0x5B); any other
        // changed byte must fall in 0x1141 to 0x1145.
        const bool inIdentity = std::all_of(changedBytes.begin(), changedBytes.end(), [](std::size_t offset) {
            return (offset >= 0x1141 && offset < 0x1146) || (offset >= 0x0037 && offset < 0x005B);
        });
        EXPECT_TRUE(inIdentity);
        // Each case must change at least one byte, so an ApplyIdentityChange that did nothing
        // fails here.
        EXPECT_FALSE(changedBytes.empty());
    }
}

TEST(RadioIdentity, SameCodesAreSixDigits)
{
    EXPECT_TRUE(IsSameCode("006001"));
    // Empty text, five or seven digits, a letter and a sign are all refused.
    for (const char* bad : {"", "06001", "0060011", "00600A", "-06001"})
        EXPECT_FALSE(IsSameCode(bad)) << bad;
}

TEST(RadioIdentity, AKeptMmsiIsNamedWhenTheDocumentsDiffers)
{
    const struct {
        const char* name;
        std::string document;
        std::string radio;
        std::optional<std::string> kept;
    } cases[] = {
        {"new document", "000000000", "366999999", std::nullopt},
        {"another radio's file", "366123456", "366999999", "366999999"},
        {"another radio's file, blank radio", "366123456", "000000000", "000000000"},
        {"the same radio", "366999999", "366999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeptMmsi(ImageWith(c.document), ImageWith(c.radio)), c.kept);
    }
}

}  // namespace
