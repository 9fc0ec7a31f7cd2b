/*
 * Tests CompareImages, which compares two decoded HImageParams and lists each difference as one
 * line of text. Each kind of edit is applied to a copy of the SV62A built-in image as a save
 * leaves it. An edit goes through an HImageModel, through a single parameter object, or straight
 * into the bytes, and the comparison must give exactly that edit's line. Further tests check the
 * order of several lines, the parts of one difference, and that SettingTexts lists the same labels
 * for any image.
 */
#include "ImageComparison.h"

#include "DefaultImages.h"
#include "HAvailableChannelParams.h"
#include "HChannelParams.h"
#include "HUsaChannelParams.h"
#include "HWXChannelParams.h"
#include "ImageBytes.h"
#include "ImageModel.h"
#include "SettingTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Groups = HAvailableChannelParams;
using Edit = std::function<void(RadioImage&)>;
using Lines = std::vector<std::string>;

// The built-in SV62A image as a save writes it: every object decoded and encoded once.
RadioImage SavedDefaultImage()
{
    // Decoding then encoding applies whatever a save changes, so the edits below are compared
    // against a baseline that already holds those changes.
    RadioImage image = *BuiltInDefaultImage(kProductType62A);
    HImageParams params;
    params.Decode(image);
    params.Encode(image);
    return image;
}

// The channel of a table whose display text is given; -1 when there is none.
int IndexOf(const HChannelParams& table, const std::string& displayText)
{
    // Linear search that returns the first match.
    for (int i = 0; i < table.GetChannelCount(); ++i) {
        if (table.GetDisplayText(i) == displayText)
            return i;
    }
    return -1;
}

// An edit through the document's objects, stored as a save stores it.
Edit InModel(std::function<void(HImageModel&)> change)
{
    // The image is copied into a fresh model, decoded, changed, encoded and copied back, so the
    // edit reaches the image only through encoding.
    return [change](RadioImage& image) {
        HImageModel model;
        model.Image() = image;
        model.DecodeAllParams();
        change(model);
        model.EncodeAllParams();
        image = model.Image();
    };
}

// An edit through a parameter object of its own, as the common and ATIS views make them.
template<class Params> Edit InObject(std::function<void(Params&)> change)
{
    // The same round trip through one parameter object, without a model.
    return [change](RadioImage& image) {
        Params params;
        params.Decode(image);
        change(params);
        params.Encode(image);
    };
}

Edit OnChannel(int groupCode, const std::string& display, std::function<void(HChannelParams&, int)> change)
{
    return InModel([=](HImageModel& model) {
        HChannelParams& table = *model.ChannelTable(groupCode);
        const int index = IndexOf(table, display);
        // A fatal assertion returns only from this lambda, so a missing channel skips the change
        // while the model is still encoded and stored.
        ASSERT_GE(index, 0) << display;
        change(table, index);
    });
}

Lines Compared(const RadioImage& first, const RadioImage& second)
{
    // Each image gets its own HImageParams, and the lines come from comparing the two.
    HImageParams a;
    a.Decode(first);
    HImageParams b;
    b.Decode(second);
    return CompareImages(a, b).Lines();
}

struct SingleEdit {
    const char* kind;
    Edit edit;
    std::string line;
};

// One edit of each kind of setting, and the one line that tells it.
const std::vector<SingleEdit>& SingleEdits()
{
    // Built once and kept, since both the instantiation and LinesFollowTheNavigationTree read it.
    static const std::vector<SingleEdit> edits{
        {"ChannelEnable",
         OnChannel(kGroupUsa, "06", [](HChannelParams& t, int i) { t.SetField(i, ChannelField::Enable, 0); }),
         "USA 06 · CH Enable: ON → OFF"},
        {"Power",
         OnChannel(kGroupUsa, "16", [](HChannelParams& t, int i) { t.SetField(i, ChannelField::TxPower, kPowerLow); }),
         "USA 16 · TX Power: Normal → Low"},
        {"Duplex", OnChannel(kGroupUsa, "20", [](HChannelParams& t, int i) { t.SetField(i, ChannelField::Duplex, 0); }),
         "USA 20 · Duplex: Duplex → Simplex"},
        {"Scan",
         OnChannel(kGroupIntl, "06", [](HChannelParams& t, int i) { t.SetField(i, ChannelField::ScanMemory, 1); }),
         "INTL 06 · Scan Memory: SKIP → SCAN"},
        {"ExpFrequency",
         OnChannel(kGroupExp, "001",
                   [](HChannelParams& t, int i) { t.SetField(i, ExpChannelField::TxFrequency, 157425000); }),
         "EXP1 · TX Frequency(MHz): 156.000 → 157.425"},
        {"ExpChannelNumber",
         OnChannel(kGroupExp, "001", [](HChannelParams& t, int i) { t.SetText(i, "72A", kTextDisplay); }),
         "EXP1 · CH Display: 001 → 72A"},
        {"Name", OnChannel(kGroupCanada, "16", [](HChannelParams& t, int i) { t.SetText(i, "HARBOR", kTextName); }),
         "CANADA 16 · Name: DISTRESS → HARBOR"},
        {"NewName", OnChannel(kGroupUsa, "01A", [](HChannelParams& t, int i) { t.SetText(i, "PILOTS", kTextName); }),
         "USA 01A · Name: (empty) → PILOTS"},
        {"GroupEnable", InModel([](HImageModel& m) { m.AvailableChannel().SetValue(Groups::kIntlEnable, 0); }),
         "Available CH Group Setup · INTL: ON → OFF"},
        {"TxTot", InModel([](HImageModel& m) { m.AvailableChannel().SetValue(Groups::kCanadaTxTot, 0); }),
         "CANADA · TX TOT: ON → OFF"},
        {"Priority", InModel([](HImageModel& m) {
             m.AvailableChannel().SetValue(Groups::kUsaPriority, Groups::kNoPriorityChannel);
         }),
         "USA · Priority CH: 16 → OFF"},
        {"StatusIcon", InModel([](HImageModel& m) { m.AvailableChannel().SetValue(Groups::kExpStatusIcon, 0); }),
         "EXP · Status Icon: ON → OFF"},
        // No view edits the stored presets: they come from the radio. Code 82 is EXP channel 1.
        {"Preset",
         [](RadioImage& image) {
             // Two bytes laid straight into the image, ten two-byte entries past the start of the
             // stored presets.
             PutBytes(image, ImageMap::kStoredPresets + 2 * 10, {0x00, 82});
         },
         "INTL · Preset 1: nothing → 001"},
        {"ScanResumeTime",
         InObject<HCommonParams>([](HCommonParams& c) { c.SetValue(HCommonParams::kScanResumeTime, 3); }),
         "SCAN Resume Time: 1  secs → 3  secs"},
        {"AtisCode", InObject<HATISParams>([](HATISParams& a) { a.SetCode("1234500000"); }),
         "ATIS Code: 0000000000 → 1234500000"},
        {"AtisGroup", InObject<HATISParams>([](HATISParams& a) { a.SetValue(HATISParams::kCanadaUsable, 1); }),
         "Usable ATIS CH Group · CAN: OFF → ON"},
        {"WeatherEnable", InModel([](HImageModel& m) { m.WX().SetField(2, ChannelField::Enable, 0); }),
         "WX03 · Enable: ON → OFF"},
        {"WeatherScan", InModel([](HImageModel& m) { m.WX().SetField(1, ChannelField::ScanMemory, 1); }),
         "WX02 · Scan: OFF → ON"},
        {"Mmsi", InObject<HDSCParams>([](HDSCParams& d) { d.SetMMSI("366123456"); }), "MMSI: 000000000 → 366123456"},
        {"UncoveredByte", [](RadioImage& image) { image[0x2000] ^= 0x5A; }, "1 byte that no setting covers differs"},
    };
    return edits;
}

// Lets googletest print a parameter by its kind.
void PrintTo(const SingleEdit& edit, std::ostream* out)
{
    *out << edit.kind;
}

class SingleEditTest : public ::testing::TestWithParam<SingleEdit> {};

TEST_P(SingleEditTest, GivesExactlyItsOneLine)
{
    // The baseline has been through a save's decoding and encoding, so the one edit is the only
    // difference.
    const RadioImage before = SavedDefaultImage();
    RadioImage after = before;
    GetParam().edit(after);
    EXPECT_EQ(Compared(before, after), Lines{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(EachKindOfSetting, SingleEditTest, ::testing::ValuesIn(SingleEdits()),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST(ImageComparison, IdenticalImagesGiveNoLine)
{
    const RadioImage image = SavedDefaultImage();
    HImageParams a;
    a.Decode(image);
    HImageParams b;
    b.Decode(image);
    const HImageComparison comparison = CompareImages(a, b);
    EXPECT_TRUE(comparison.Same());
    EXPECT_EQ(comparison.Lines(), Lines{});
    // Also an image straight from a radio that no save has tidied up.
    const RadioImage radio = PatternImage(7);
    // A patterned image compared with itself must also give no line.
    EXPECT_EQ(Compared(radio, radio), Lines{});
}

// Several edits at once come in the order of the navigation tree, whatever order they were made
// in, and bytes of the radio's own count once each.
TEST(ImageComparison, LinesFollowTheNavigationTree)
{
    const RadioImage before = SavedDefaultImage();
    RadioImage after = before;
    // The edits are applied in an order unlike the tree's, yet the expected lines come out in tree
    // order.
    for (const char* kind : {"UncoveredByte", "ExpFrequency", "Power", "AtisCode", "GroupEnable"}) {
        for (const SingleEdit& edit : SingleEdits()) {
            if (std::string(edit.kind) == kind)
                edit.edit(after);
        }
    }
    // Two more uncovered bytes, 0x3000 and one byte of the product number, join 0x2000 in a single
    // count of three.
    after[0x3000] ^= 1;
    after[ImageMap::kProductNumber + 1] = 0x0A;
    EXPECT_EQ(Compared(before, after),
              (Lines{
                  "Available CH Group Setup · INTL: ON → OFF",
                  "ATIS Code: 0000000000 → 1234500000",
                  "USA 16 · TX Power: Normal → Low",
                  "EXP1 · TX Frequency(MHz): 156.000 → 157.425",
                  "3 bytes that no setting covers differ",
              }));
}

// A setting's place comes from the first image; the other's value says how it reads there.
TEST(ImageComparison, ASettingShowsBothValuesAsTheProgramDoes)
{
    const RadioImage before = SavedDefaultImage();
    RadioImage after = before;
    // Changes only EXP1's TX power, so exactly one difference is expected.
    OnChannel(kGroupExp, "001",
              [](HChannelParams& t, int i) { t.SetField(i, ExpChannelField::TxPower, kPowerTxInhibit); })(after);
    HImageParams a;
    a.Decode(before);
    HImageParams b;
    b.Decode(after);
    const HImageComparison comparison = CompareImages(a, b);
    ASSERT_EQ(comparison.settings.size(), 1u);
    const HSettingDifference& power = comparison.settings.front();
    EXPECT_EQ(power.place, "EXP1");
    EXPECT_EQ(power.label.English(), "TX Power");
    EXPECT_EQ(power.first, "Normal");
    EXPECT_EQ(power.second, "TX INH");
    // Setting() joins the place and the label with " · ".
    EXPECT_EQ(power.Setting(), "EXP1 · TX Power");
}

TEST(SettingTexts, EveryImageListsTheSameSettings)
{
    HImageParams a;
    a.Decode(SavedDefaultImage());
    HModelSettings sv62b;
    // The second image is a patterned SV62B image, decoded with that product's settings, so the
    // list is compared across both content and product.
    sv62b.ProductType = kProductType62B;
    HImageParams b(sv62b);
    b.Decode(PatternImage(3));
    const std::vector<HSettingText> first = SettingTexts(a);
    const std::vector<HSettingText> second = SettingTexts(b);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].label.English(), second[i].label.English()) << i;
        for (const std::string& value : {first[i].value, second[i].value})
            EXPECT_TRUE(value.empty() || (value.front() != ' ' && value.back() != ' ')) << '"' << value << '"';
    }
}

}  // namespace
