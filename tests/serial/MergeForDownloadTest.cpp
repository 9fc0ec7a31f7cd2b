#include "SettingsTransfer.h"
#include "TransferFixture.h"

namespace {

class MergeForDownloadTest : public TransferFixture {
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        EditDocument();
        document = model.Image();
        radio = RadioImageWith(kProductNumber62A, (document[7] & 0x80) != 0, 11);
    }

    RadioImage document{};
    RadioImage radio{};
};

TEST_F(MergeForDownloadTest, BytesThatNoFieldCoversKeepTheRadiosValues)
{
    RadioImage merged = radio;
    MergeForDownload(document, merged, model);
    EXPECT_EQ(FieldFreeBytes(merged), FieldFreeBytes(radio));
    EXPECT_EQ(merged[7] & 0x7F, radio[7] & 0x7F);
    EXPECT_NE(merged, radio);
}

std::vector<std::uint8_t> BytesAt(const RadioImage& image, std::size_t first, std::size_t end)
{
    return {image.begin() + static_cast<std::ptrdiff_t>(first), image.begin() + static_cast<std::ptrdiff_t>(end)};
}

TEST_F(MergeForDownloadTest, EverySettingCarriesTheDocumentsValue)
{
    RadioImage merged = radio;
    MergeForDownload(document, merged, model);

    // Equal settings lay the same bytes over any image.
    RadioImage fromMerged = RadioImageWith(kProductNumber62A, false, 12);
    RadioImage fromDocument = fromMerged;
    MergeForDownload(merged, fromMerged, model);
    MergeForDownload(document, fromDocument, model);
    EXPECT_EQ(fromMerged, fromDocument);
    EXPECT_EQ(BytesAt(merged, 0x1131, 0x1136), BytesAt(document, 0x1131, 0x1136));  // ATIS code
}

// The document holds an MMSI and SAME codes of its own; the radio's bytes there are no digits at
// all, and stay as the radio sent them.
TEST_F(MergeForDownloadTest, TheRadiosIdentityStaysAsTheRadioSentIt)
{
    ASSERT_NE(BytesAt(radio, 0x1140, 0x1146), BytesAt(document, 0x1140, 0x1146));
    ASSERT_NE(BytesAt(radio, 0x0037, 0x005B), BytesAt(document, 0x0037, 0x005B));
    RadioImage merged = radio;
    MergeForDownload(document, merged, model);
    EXPECT_EQ(BytesAt(merged, 0x1140, 0x1146), BytesAt(radio, 0x1140, 0x1146));  // remaining count and MMSI
    EXPECT_EQ(BytesAt(merged, 0x0037, 0x005B), BytesAt(radio, 0x0037, 0x005B));  // SAME codes
}

}  // namespace
