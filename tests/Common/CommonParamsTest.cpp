#include "HCommonParams.h"

#include <gtest/gtest.h>

namespace {

// The view changes only the scan resume time, yet every field goes back as it was decoded, even
// if the image changed in between.
TEST(CommonParams, EncodeWritesAllFourFieldsAsDecoded)
{
    RadioImage image{};
    image[0x2F] = 0x20;  // common flag on
    image[0x30] = 0x05;  // common value 5
    image[0x31] = 0xE6;  // other bits set, scan resume 1, current group 2
    HCommonParams common;
    common.Decode(image);
    EXPECT_EQ(common.GetValue(HCommonParams::kScanResumeTime), 1);
    EXPECT_EQ(common.GetValue(HCommonParams::kCommonFlag), 1);
    EXPECT_EQ(common.GetValue(HCommonParams::kCommonValue), 5);
    EXPECT_EQ(common.GetValue(HCommonParams::kCurrentGroup), 2);

    image[0x2F] = 0xDF;
    image[0x30] = 0xF8;
    image[0x31] = 0xF1;
    common.SetValue(HCommonParams::kScanResumeTime, 3);
    common.Encode(image);
    EXPECT_EQ(image[0x2F], 0xFF);
    EXPECT_EQ(image[0x30], 0xFD);
    EXPECT_EQ(image[0x31], 0xFE);
}

TEST(CommonParams, DefaultsAndScanResumeChoices)
{
    const HCommonParams common;
    EXPECT_EQ(common.GetValue(HCommonParams::kScanResumeTime), 1);
    EXPECT_EQ(common.GetValue(HCommonParams::kCommonFlag), 1);
    EXPECT_EQ(common.GetValue(HCommonParams::kCommonValue), 2);
    EXPECT_EQ(common.GetValue(HCommonParams::kCurrentGroup), 0);
    EXPECT_EQ(common.GetValue(HCommonParams::kFieldCount), -1);

    const HChoiceDesc& choices = common.GetScanResumeChoices();
    EXPECT_EQ(choices.kind, HChoiceKind::NumericRange);
    EXPECT_EQ(choices.count, 4);
    EXPECT_EQ(choices.noneLabel, "OFF");
    EXPECT_EQ(choices.start, 10);
    EXPECT_EQ(choices.step, 10);
    EXPECT_EQ(choices.unit, "secs");
    EXPECT_TRUE(choices.values.empty());
}

}  // namespace
