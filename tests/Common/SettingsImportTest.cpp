/*
 * Checks ImportSettingsFrom, which copies settings from another product's image into a document
 * but keeps the document's MMSI, remaining count, SAME codes and product number. Both images are
 * built with HImageModel plus the DSC and SAME encoders. The result is compared with the document
 * through CompareImages, and the identity bytes are checked directly.
 */
#include "SettingsImport.h"

#include "DefaultImages.h"
#include "HDSCParams.h"
#include "HSameCodeParams.h"
#include "HUsaChannelParams.h"
#include "ImageComparison.h"
#include "ImageMap.h"
#include "ImageModel.h"

#include <gtest/gtest.h>

namespace {

constexpr int kUsa06 = 9;

HModelSettings SettingsOf(int productType)
{
    HModelSettings settings;
    settings.ProductType = productType;
    return settings;
}

void SetIdentity(RadioImage& image, const std::string& mmsi, const std::string& sameCode)
{
    HDSCParams dsc;
    // Decoding first means only the MMSI, the remaining count and SAME code 0 change, and the rest
    // of the image keeps its values.
    dsc.Decode(image);
    dsc.SetMMSI(mmsi);
    dsc.SetValue(HDSCParams::kRemainCount, 3);
    dsc.Encode(image);
    HSameCodeParams same;
    same.Decode(image);
    same.SetCode(0, sameCode);
    same.Encode(image);
}

// An SV62B file's settings come into an SV62A document as a download brings them into a radio; the
// document keeps its identity: MMSI, remaining count, SAME codes and product number.
TEST(SettingsImportTest, TakesEverySettingButTheDocumentsIdentity)
{
    RadioImage document = *BuiltInDefaultImage(kProductType62A);
    SetIdentity(document, "366999999", "012345");
    HImageModel other;
    other.ProductType = kProductType62B;
    other.CopyDefaultImage(kProductType62B);
    other.DecodeAllParams();
    other.Usa().SetField(kUsa06, ChannelField::TxPower, kPowerLow);
    other.EncodeAllParams();
    // The other image gets a different MMSI and SAME code, so any leak into the import shows up.
    SetIdentity(other.Image(), "211000000", "099999");

    const RadioImage imported = ImportSettingsFrom(document, other.Image(), SettingsOf(kProductType62B));

    const std::vector<std::string> changes = CompareImages(document, imported, SettingsOf(kProductType62A)).Lines();
    // The TX power edit and the WX CH difference must both come through as named setting lines.
    EXPECT_NE(std::find(changes.begin(), changes.end(), "USA 06 · TX Power: Normal → Low"), changes.end());
    EXPECT_NE(std::find(changes.begin(), changes.end(), "Available CH Group Setup · WX CH: ON → OFF"), changes.end());
    for (const std::string& change : changes) {
        EXPECT_FALSE(change.starts_with("MMSI") || change.starts_with("SAME")) << change;
        // Each difference must be reported as a named setting, never as a raw byte.
        EXPECT_EQ(change.find("byte"), std::string::npos) << change;
    }
    EXPECT_EQ(ProductNumberOf(imported), ProductNumberOf(document));
    const auto identity = [](const RadioImage& image) {
        // This range runs from kDscRemaining to the end of the MMSI's packed nibbles, kMmsiNibbles
        // / 2 bytes past kMmsi.
        return std::vector<std::uint8_t>(image.begin() + ImageMap::kDscRemaining,
                                         image.begin() + ImageMap::kMmsi + HDSCParams::kMmsiNibbles / 2);
    };
    EXPECT_EQ(identity(imported), identity(document));
    HSameCodeParams same;
    same.Decode(imported);
    EXPECT_EQ(same.GetCode(0), "012345");

    // Taken again, the file changes nothing more.
    EXPECT_EQ(ImportSettingsFrom(imported, other.Image(), SettingsOf(kProductType62B)), imported);
}

}  // namespace
