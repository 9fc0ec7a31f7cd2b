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

TEST_F(MergeForDownloadTest, EveryFieldCarriesTheDocumentsValue)
{
    RadioImage merged = radio;
    MergeForDownload(document, merged, model);

    // Equal fields lay the same bytes over any image.
    RadioImage fromMerged = RadioImageWith(kProductNumber62A, false, 12);
    RadioImage fromDocument = fromMerged;
    MergeForDownload(merged, fromMerged, model);
    MergeForDownload(document, fromDocument, model);
    EXPECT_EQ(fromMerged, fromDocument);

    const auto bytesAt = [](const RadioImage& image, std::size_t first, std::size_t end) {
        return std::vector<std::uint8_t>(image.begin() + static_cast<std::ptrdiff_t>(first),
                                         image.begin() + static_cast<std::ptrdiff_t>(end));
    };
    EXPECT_EQ(bytesAt(merged, 0x0037, 0x005B), bytesAt(document, 0x0037, 0x005B));  // SAME codes
    EXPECT_EQ(bytesAt(merged, 0x1131, 0x1136), bytesAt(document, 0x1131, 0x1136));  // ATIS code
    EXPECT_EQ(bytesAt(merged, 0x1141, 0x1146), bytesAt(document, 0x1141, 0x1146));  // MMSI
}

}  // namespace
