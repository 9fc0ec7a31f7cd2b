// The radio's identity through the flows, against the simulator's radio in memory: a download
// keeps it, the identity event reads the radio first and writes the change alone.

#include "CommTexts.h"
#include "DefaultImages.h"
#include "StringFormat.h"
#include "TransferFixture.h"

#include <filesystem>
#include <optional>

namespace {

// The radio's SAME codes differ from kDocumentCodes in every entry, so each check of sameCodes
// shows whether an image holds the radio's codes or the document's.
const SameCodes kRadioCodes{"006001", "006003", "006005", "006007", "006009", "006011"};
const SameCodes kDocumentCodes{"106001", "106003", "106005", "106007", "106009", "106011"};

// One row of the table: event picks the flow, change is the identity change handed to the request,
// result is what RunAgainst returns (0 when the flow succeeds, 1 in the refused rows), and message
// is the request's English text afterwards.
struct IdentityCase {
    const char* name;
    int event;
    std::string documentMmsi;  // the document's MMSI (a download's only)
    std::string radioMmsi;
    HRadioIdentityChange change;
    int result;
    std::string message;
    bool written;                     // the radio took a whole image
    std::string radioMmsiAfter;       // as the radio holds it at the end
    std::optional<std::string> kept;  // what a download's caller names as kept
};

// Google Test prints a parameter through this overload, so a failing case is named by its name
// rather than shown as raw bytes.
void PrintTo(const IdentityCase& c, std::ostream* out)
{
    *out << c.name;
}

// Every case runs against an InMemoryRadio started from the simulator's options, so nothing waits
// on real time.
class IdentityTransferTest : public TransferFixture, public ::testing::WithParamInterface<IdentityCase> {
protected:
    // An image of the product with the identity; its other bytes follow from the seed.
    static RadioImage WithIdentity(RadioImage image, const std::string& mmsi, const SameCodes& codes)
    {
        // Only mmsi and sameCodes are set; the change's other fields keep their defaults, so this
        // never asks for a replacement.
        ApplyIdentityChange(image, {.mmsi = mmsi, .sameCodes = codes});
        return image;
    }
};

TEST_P(IdentityTransferTest, KeepsOrSetsTheRadiosIdentity)
{
    const IdentityCase& c = GetParam();
    // The model's image is given the case's document MMSI and kDocumentCodes before
    // DecodeAllParams runs, so the decode sees that identity, and document is copied only after
    // it.
    model.Image() = WithIdentity(*BuiltInDefaultImage(kProductType62A), c.documentMmsi, kDocumentCodes);
    model.DecodeAllParams();
    const RadioImage document = model.Image();
    // The radio takes the document's product number and selection flag, so the two images differ
    // in the other bytes and in their identities.
    const RadioImage radioImage = WithIdentity(RadioImageWith(kProductNumber62A, SelectionFlagOf(document), 41),
                                               c.radioMmsi, kRadioCodes);
    const std::string saved = FilePath("saved.vlm");
    // In clone mode the simulator saves the image it receives to saved; whether that file exists
    // afterwards shows whether the radio took a whole image.
    const auto radio = StartRadio(Line::InMemory, RadioHolding(radioImage, {"--in-clone-mode", "--save", saved}));
    request.m_nEvent = c.event;
    request.m_clIdentityChange = c.change;

    // RunAgainst drives the port while the radio answers on the in-memory line.
    EXPECT_EQ(RunAgainst(*radio), c.result);
    EXPECT_EQ(request.m_message.English(), c.message);
    // Waiting ends the simulator's session, so the saved file is complete before it is checked.
    radio->Wait();

    // Only an upload leaves the radio unwritten; together with result == 0 this gives the expected
    // number of images read, e.g. RefusedReplace writes but fails, so it expects none.
    const bool writes = c.event != kCommEventUpload;
    EXPECT_EQ(std::filesystem::exists(saved), c.written);
    // When nothing was saved, the radio still holds radioImage, so its identity is read from that.
    const RadioImage after = c.written ? ReadImage(saved) : radioImage;
    EXPECT_EQ(RadioIdentityOf(after).mmsi, c.radioMmsiAfter);
    // The radio's image was kept before anything was written, as every download keeps it.
    EXPECT_EQ(observer.radioImagesRead.size(), writes && c.result == 0 ? 1u : 0u);
    // A download keeps the radio's SAME codes and MMSI. KeptMmsi is nullopt when the document's
    // MMSI is blank or equals the radio's. Otherwise it is the radio's MMSI, even a blank one:
    // AnotherRadiosFileToABlankRadio expects "000000000".
    if (c.event == kCommEventDownload) {
        EXPECT_EQ(RadioIdentityOf(after).sameCodes, kRadioCodes);
        EXPECT_EQ(KeptMmsi(document, workImage), c.kept);
    }
    // The whole saved image must equal radioImage with only the change applied, so a stray byte
    // written anywhere else fails the test.
    if (c.event == kCommEventIdentity && c.written) {
        RadioImage expected = radioImage;
        ApplyIdentityChange(expected, c.change);
        EXPECT_EQ(after, expected);  // the identity's fields alone changed
    }
    // An upload writes nothing to the radio, and the work image must carry the radio's codes, not
    // kDocumentCodes.
    if (c.event == kCommEventUpload) {
        EXPECT_EQ(RadioIdentityOf(workImage).sameCodes, kRadioCodes);
    }
}

// The refusal text names the MMSI the radio already holds, not the one that was asked for.
std::string AlreadySet(const char* mmsi)
{
    return StringFormat(CommText::kMmsiAlreadySet, mmsi);
}

// Only the first code is set, so SameCodesOfASetRadio changes the codes while the radio's MMSI
// stays "366999999".
const SameCodes kNewCodes{"206001", "000000", "000000", "000000", "000000", "000000"};

// Each case's name becomes the test's name, so the names must be unique. Traced against a radio
// holding "366999999": a new MMSI without replaceMmsi returns 1 and writes nothing; with
// replaceMmsi it writes "836612345"; with a confirmedMmsi of "000000000" that is not the radio's,
// it returns 1 with kOtherRadio.
INSTANTIATE_TEST_SUITE_P(
    InMemory, IdentityTransferTest,
    ::testing::Values(IdentityCase{"NewDocumentToASetRadio",
                                   kCommEventDownload,
                                   "000000000",
                                   "366999999",
                                   {},
                                   0,
                                   CommText::kDownloadComplete,
                                   true,
                                   "366999999",
                                   std::nullopt},
                      IdentityCase{"AnotherRadiosFile",
                                   kCommEventDownload,
                                   "366123456",
                                   "366999999",
                                   {},
                                   0,
                                   CommText::kDownloadComplete,
                                   true,
                                   "366999999",
                                   "366999999"},
                      IdentityCase{"AnotherRadiosFileToABlankRadio",
                                   kCommEventDownload,
                                   "366123456",
                                   "000000000",
                                   {},
                                   0,
                                   CommText::kDownloadComplete,
                                   true,
                                   "000000000",
                                   "000000000"},
                      IdentityCase{"TheSameRadiosFile",
                                   kCommEventDownload,
                                   "366999999",
                                   "366999999",
                                   {},
                                   0,
                                   CommText::kDownloadComplete,
                                   true,
                                   "366999999",
                                   std::nullopt},
                      IdentityCase{"IdentityRead",
                                   kCommEventUpload,
                                   "000000000",
                                   "366999999",
                                   {},
                                   0,
                                   CommText::kUploadComplete,
                                   false,
                                   "366999999",
                                   std::nullopt},
                      IdentityCase{"WriteToABlankRadio",
                                   kCommEventIdentity,
                                   "000000000",
                                   "000000000",
                                   {.mmsi = "366123456"},
                                   0,
                                   CommText::kIdentityWritten,
                                   true,
                                   "366123456",
                                   std::nullopt},
                      IdentityCase{"SameCodesOfASetRadio",
                                   kCommEventIdentity,
                                   "000000000",
                                   "366999999",
                                   {.sameCodes = kNewCodes},
                                   0,
                                   CommText::kIdentityWritten,
                                   true,
                                   "366999999",
                                   std::nullopt},
                      IdentityCase{"RefusedReplace",
                                   kCommEventIdentity,
                                   "000000000",
                                   "366999999",
                                   {.mmsi = "366123456"},
                                   1,
                                   AlreadySet("366999999"),
                                   false,
                                   "366999999",
                                   std::nullopt},
                      IdentityCase{"Replace",
                                   kCommEventIdentity,
                                   "000000000",
                                   "366999999",
                                   {.mmsi = "836612345", .replaceMmsi = true},
                                   0,
                                   CommText::kIdentityWritten,
                                   true,
                                   "836612345",
                                   std::nullopt},
                      IdentityCase{"AnotherRadioThanConfirmed",
                                   kCommEventIdentity,
                                   "000000000",
                                   "366999999",
                                   {.mmsi = "366123456", .replaceMmsi = true, .confirmedMmsi = "000000000"},
                                   1,
                                   StringFormat(CommText::kOtherRadio, "366999999"),
                                   false,
                                   "366999999",
                                   std::nullopt}),
    [](const ::testing::TestParamInfo<IdentityCase>& info) { return std::string(info.param.name); });

}  // namespace
