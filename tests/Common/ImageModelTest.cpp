/*
 * Checks HImageModel, which holds one radio image along with a channel table per group and an
 * available-channel table. CopyDefaultImage fills the image from a built-in default,
 * DecodeAllParams reads the image into the tables, and EncodeAllParams writes the tables back. The
 * tests check that a group code picks the matching table and that Rebuild clears both the image
 * and the tables. They also check that EncodedImage gives the same bytes as EncodeAllParams
 * without touching the image or the preset lists. A decode and encode over random bytes may change
 * only the bits marked in WrittenFieldBits.
 */
#include "ImageModel.h"

#include "ChannelGroup.h"
#include "DefaultImages.h"
#include "HATISParams.h"
#include "HAvailableChannelParams.h"
#include "HCanadaChannelParams.h"
#include "HChannelEntry.h"
#include "HCommonParams.h"
#include "HDSCParams.h"
#include "HExpChannelParams.h"
#include "HIntlChannelParams.h"
#include "HSameCodeParams.h"
#include "HUsaChannelParams.h"
#include "HWXChannelParams.h"
#include "ImageBytes.h"
#include "ImageMap.h"
#include "WrittenFieldBits.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace {

TEST(ImageModel, ChannelTableByGroupCode)
{
    HImageModel model;
    // Group codes 0 to 4 map to the five tables in that order; -1 and 5 sit just outside that
    // range and must give nullptr.
    const std::vector<std::pair<int, const HChannelParams*>> expected{
        {0, &model.Usa()}, {1, &model.Intl()}, {2, &model.Canada()}, {3, &model.WX()},
        {4, &model.Exp()}, {-1, nullptr},      {5, nullptr}};
    for (const auto& [groupCode, table] : expected) {
        EXPECT_EQ(model.ChannelTable(groupCode), table) << groupCode;
        if (table != nullptr) {
            // The table found for a code must report that same code back, so the lookup and the
            // table agree.
            EXPECT_EQ(table->GetGroupCode(), groupCode);
        }
    }
}

TEST(ImageModel, CopyDefaultImageReplacesTheWholeImage)
{
    HImageModel model;
    // Filling with 0xAB shows whether the copy overwrites each byte rather than leaving old
    // contents behind.
    model.Image().fill(0xAB);
    model.CopyDefaultImage(kProductType62B);
    EXPECT_EQ(model.Image(), *BuiltInDefaultImage(kProductType62B));
    // For product type 0 the test expects an all-zero image, not the previous default.
    model.CopyDefaultImage(0);
    EXPECT_EQ(model.Image(), RadioImage{});
}

TEST(ImageModel, RebuildStartsFromZeroImageAndFieldDefaults)
{
    HImageModel model;
    model.CopyDefaultImage(kProductType62A);
    model.DecodeAllParams();
    // This edit to the table must not survive Rebuild.
    model.AvailableChannel().SetValue(HAvailableChannelParams::kUsaPriority, 3);
    model.Rebuild();
    EXPECT_EQ(model.Image(), RadioImage{});
    // After Rebuild the expected values are field defaults: 20 for the USA priority and ten
    // kNoPreset entries in preset list 0.
    EXPECT_EQ(model.AvailableChannel().GetValue(HAvailableChannelParams::kUsaPriority), 20);
    EXPECT_EQ(model.AvailableChannel().GetPresetList(0), std::vector<int>(10, HAvailableChannelParams::kNoPreset));
    EXPECT_EQ(model.Usa().GetGroupCode(), 0);
}

TEST(ImageModel, CurrentChannelFollowsTheMarineChannelDefault)
{
    struct Case {
        int defaultChannelIndex;
        int written;  // USA "16" is index 20; the lowest enabled USA channel is "01A", index 1
    };
    // Indexes 20 and 9 are written as given, while 0, 82 and kNoPreset each fall back to 1.
    for (const Case c : {Case{20, 20}, Case{0, 1}, Case{9, 9}, Case{82, 1}, Case{ImageMap::kNoPreset, 1}}) {
        SCOPED_TRACE(c.defaultChannelIndex);
        HImageModel model;
        // The default channel is set before decoding and encoding, and EncodeAllParams writes the
        // result to byte 0x08.
        model.DefaultChannelIndex = c.defaultChannelIndex;
        model.CopyDefaultImage(kProductType62A);
        model.DecodeAllParams();
        model.EncodeAllParams();
        EXPECT_EQ(model.Image()[0x08], c.written);
    }
}

// An edit held only by a table reaches the encoded image, not the image itself.
TEST(ImageModel, EncodedImageIsWhatEncodeAllParamsWritesAndLeavesTheImageAlone)
{
    HImageModel model;
    model.CopyDefaultImage(kProductType62A);
    model.DecodeAllParams();
    // This edit exists only in the USA table; the image bytes stay as decoded until something
    // encodes them.
    model.Usa().SetField(9, ChannelField::TxPower, kPowerLow);
    const RadioImage untouched = model.Image();

    const RadioImage encoded = model.EncodedImage();
    EXPECT_EQ(model.Image(), untouched);
    EXPECT_NE(encoded, untouched);
    // Encoding in place must give exactly the bytes EncodedImage returned earlier.
    model.EncodeAllParams();
    EXPECT_EQ(model.Image(), encoded);
}

// A stored preset whose channel is switched off stays in the list until the image is encoded for
// good, so that switching the channel on again keeps it.
TEST(ImageModel, EncodedImageLeavesThePresetListsAlone)
{
    constexpr int kUsaChannel06 = 9;
    HImageModel model;
    model.CopyDefaultImage(kProductType62A);
    // The first stored preset is the byte pair 0x00 and 9, which decodes as USA channel 06
    // according to the assertion below.
    PutBytes(model.Image(), ImageMap::kStoredPresets, {0x00, kUsaChannel06});
    model.DecodeAllParams();
    ASSERT_TRUE(model.AvailableChannel().IsInPresetList(kGroupUsa, kUsaChannel06));
    model.Usa().SetField(kUsaChannel06, ChannelField::Enable, 0);

    const RadioImage encoded = model.EncodedImage();
    EXPECT_TRUE(model.AvailableChannel().IsInPresetList(kGroupUsa, kUsaChannel06));
    // In the encoded copy the disabled channel's slot reads 0xFF 0xFF, while the model's list
    // still holds that channel.
    EXPECT_EQ(GetBytes(encoded, ImageMap::kStoredPresets, 2), (std::vector<std::uint8_t>{0xFF, 0xFF}));
    model.EncodeAllParams();
    EXPECT_EQ(model.Image(), encoded);
    // Encoding in place does remove the disabled channel from the list.
    EXPECT_FALSE(model.AvailableChannel().IsInPresetList(kGroupUsa, kUsaChannel06));
}

// One pass of every parameter class over the image, as a save followed by a download does it.
void DecodeAndEncodeEverything(HImageModel& model)
{
    RadioImage& image = model.Image();
    HCommonParams common;
    HATISParams atis;
    HDSCParams dsc;
    HSameCodeParams same;
    // Each class decodes the untouched random bytes before any class encodes, so no class reads
    // another class's output.
    model.DecodeAllParams();
    common.Decode(image);
    atis.Decode(image);
    dsc.Decode(image);
    same.Decode(image);
    model.EncodeAllParams();
    common.Encode(image);
    dsc.Encode(image);
    atis.Encode(image);
    same.Encode(image);
}

TEST(ImageModel, RandomImagesKeepEveryUncoveredBit)
{
    const RadioImage& written = WrittenFieldBits();
    // A fixed seed makes a failing run repeatable.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::array<int, 4> defaultChannels{20, 0, 81, ImageMap::kNoPreset};
    for (int run = 0; run < 200; ++run) {
        SCOPED_TRACE(run);
        HImageModel model;
        // Runs alternate 62A and 62B and cycle through four default channels, so 20 and 81 are
        // paired with 62A, and 0 and kNoPreset with 62B.
        model.ProductType = run % 2 == 0 ? kProductType62A : kProductType62B;
        model.DefaultChannelIndex = defaultChannels[run % defaultChannels.size()];
        for (std::uint8_t& b : model.Image())
            b = static_cast<std::uint8_t>(byte(random));
        const RadioImage original = model.Image();

        DecodeAndEncodeEverything(model);
        for (std::size_t offset = 0; offset < original.size(); ++offset) {
            // XOR gives the bits that changed, and masking with ~written keeps only bits no
            // encoder owns, which must be zero. For example, original 0x5A, result 0x52 and
            // written 0x0F give 0x08 & 0xF0 = 0.
            ASSERT_EQ((original[offset] ^ model.Image()[offset]) & ~written[offset], 0)
                << "offset 0x" << std::hex << offset;
        }
    }
}

}  // namespace
