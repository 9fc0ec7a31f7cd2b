#include "CommTexts.h"
#include "SettingsTransfer.h"
#include "TransferFixture.h"

#include <numeric>

namespace {

// In memory in the regular run; over a pseudo-terminal it waits 104 x 500 ms for the radio's
// answers in real time and runs on its own.
class FullDownloadTest : public TransferFixture, public ::testing::WithParamInterface<Line> {};

// The whole download, 104 blocks written and acknowledged: the radio ends up with its own image
// under the document's fields.
TEST_P(FullDownloadTest, WritesTheDocumentsFieldsOverTheRadiosImage)
{
    EditDocument();
    const RadioImage document = model.Image();
    const RadioImage radioImage = RadioImageWith(kProductNumber62A, SelectionFlagOf(document), 21);
    const std::string saved = FilePath("saved.vlm");
    const auto radio = StartRadio(GetParam(), RadioHolding(radioImage, {"--in-clone-mode", "--save", saved}));
    request.m_nEvent = kCommEventDownload;

    EXPECT_EQ(RunAgainst(*radio), 0);
    EXPECT_EQ(request.m_message.English(), CommText::kDownloadComplete);
    ASSERT_EQ(radio->Wait(), 0);

    const RadioImage written = ReadImage(saved);
    RadioImage expected = radioImage;
    MergeForDownload(document, expected, model);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(FieldFreeBytes(written), FieldFreeBytes(radioImage));
    EXPECT_EQ(model.Image(), document);

    std::vector<int> positions(207);
    std::iota(positions.begin(), positions.end(), 1);
    EXPECT_EQ(observer.ranges, (std::vector<std::pair<int, int>>{{0, 208}}));
    EXPECT_EQ(observer.positions, positions);
    EXPECT_EQ(observer.statuses, (std::vector<std::string>{CommText::kNowUploading, CommText::kStartingDownload}));
    // The radio's image was handed over as it was read, before the settings were laid over it.
    EXPECT_EQ(observer.radioImagesRead, std::vector<RadioImage>{radioImage});
    EXPECT_EQ(request.m_nWrittenBlocks, 104);
}

INSTANTIATE_TEST_SUITE_P(Lines, FullDownloadTest, ::testing::Values(Line::InMemory, Line::PseudoTerminal), LineName);

}  // namespace
