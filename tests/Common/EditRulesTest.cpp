/*
 * Tests ChannelEditRules and GroupEditRules. These are the checks that decide whether a channel or
 * group setting may change, and the side effects of switching things off. Every test starts from
 * BuiltInModel, the decoded built-in image, so channels and groups have known states; for example,
 * USA 01 is off and EXP1 is the only EXP channel on. The rules read a channel entry together with
 * the HAvailableChannelParams groups object, and some edits write back into both.
 */
#include "ChannelEditRules.h"
#include "GroupEditRules.h"

#include "DefaultImages.h"
#include "HAvailableChannelParams.h"
#include "HExpChannelParams.h"
#include "HIntlChannelParams.h"
#include "HUsaChannelParams.h"
#include "HWXChannelParams.h"
#include "ImageBytes.h"
#include "ImageMap.h"
#include "ImageModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using ChannelEditRules::Refusal;
using ChannelEditRules::Setting;
using Groups = HAvailableChannelParams;

// Indices of the built-in channel data.
constexpr int kUsa01 = 0;   // off in USA
// Indices count through the shared marine channel list from 01 as 0, so 01A is 1, 06 is 9 and 70
// is 55.
constexpr int kUsa01A = 1;  // on, never duplex
constexpr int kUsa06 = 9;   // on, may be duplex
constexpr int kUsa70 = 55;  // the fixed channel

// A model holding the decoded built-in image of a product, SV62A by default, with shortcuts to
// entries of the USA, EXP and weather tables.
struct BuiltInModel {
    explicit BuiltInModel(int productType = kProductType62A)
    {
        model.ProductType = productType;
        model.CopyDefaultImage(productType);
        model.DecodeAllParams();
    }
    HChannelEntryBase& Usa(int i) { return *model.Usa().GetEntryBase(i); }
    HChannelEntryBase& Exp(int i) { return *model.Exp().GetEntryBase(i); }
    HChannelEntryBase& Weather(int i) { return *model.WX().GetEntryBase(i); }

    HImageModel model;
};

// One channel and the refusal expected for each setting; the number refusal also stands for the
// frequencies.
struct ChannelCase {
    const char* name;
    std::function<HChannelEntryBase&(BuiltInModel&)> entry;
    Refusal txPower, duplex, scanMemory, number;
};

TEST(ChannelEditRulesTest, WhatTheChannelViewsLetChange)
{
    const ChannelCase cases[] = {
        {"USA 06", [](BuiltInModel& m) -> HChannelEntryBase& { return m.Usa(kUsa06); }, Refusal::None, Refusal::None,
         Refusal::None, Refusal::FixedInGroup},
        {"USA 01A", [](BuiltInModel& m) -> HChannelEntryBase& { return m.Usa(kUsa01A); }, Refusal::None,
         Refusal::NoDuplex, Refusal::None, Refusal::FixedInGroup},
        {"USA 01, off", [](BuiltInModel& m) -> HChannelEntryBase& { return m.Usa(kUsa01); }, Refusal::ChannelOff,
         Refusal::ChannelOff, Refusal::ChannelOff, Refusal::FixedInGroup},
        {"USA 70", [](BuiltInModel& m) -> HChannelEntryBase& { return m.Usa(kUsa70); }, Refusal::FixedChannel,
         Refusal::FixedChannel, Refusal::None, Refusal::FixedInGroup},
        {"EXP1", [](BuiltInModel& m) -> HChannelEntryBase& { return m.Exp(0); }, Refusal::None, Refusal::None,
         Refusal::FixedInGroup, Refusal::None},
        {"EXP2, off", [](BuiltInModel& m) -> HChannelEntryBase& { return m.Exp(1); }, Refusal::ChannelOff,
         Refusal::ChannelOff, Refusal::FixedInGroup, Refusal::ChannelOff},
        {"WX01", [](BuiltInModel& m) -> HChannelEntryBase& { return m.Weather(0); }, Refusal::FixedInGroup,
         Refusal::FixedInGroup, Refusal::None, Refusal::FixedInGroup},
    };
    for (const ChannelCase& c : cases) {
        // Each case builds its own model from the built-in image.
        BuiltInModel m;
        const HChannelEntryBase& entry = c.entry(m);
        const Groups& groups = m.model.AvailableChannel();
        // Switching a channel on or off is not refused for any of these channels.
        EXPECT_EQ(ChannelEditRules::WhyNotChange(entry, groups, Setting::Enable), Refusal::None) << c.name;
        EXPECT_EQ(ChannelEditRules::WhyNotChange(entry, groups, Setting::TxPower), c.txPower) << c.name;
        EXPECT_EQ(ChannelEditRules::WhyNotChange(entry, groups, Setting::Duplex), c.duplex) << c.name;
        EXPECT_EQ(ChannelEditRules::WhyNotChange(entry, groups, Setting::ScanMemory), c.scanMemory) << c.name;
        EXPECT_EQ(ChannelEditRules::WhyNotChange(entry, groups, Setting::Number), c.number) << c.name;
        // Frequencies are expected to be refused exactly when the channel number is.
        EXPECT_EQ(ChannelEditRules::WhyNotChange(entry, groups, Setting::Frequencies), c.number) << c.name;
    }
}

TEST(ChannelEditRulesTest, APresetChannelIsAlwaysScanned)
{
    BuiltInModel m;
    // Writes two bytes, the second being kUsa06, at the start of the stored presets. It then
    // decodes again, so the groups object reads them.
    PutBytes(m.model.Image(), ImageMap::kStoredPresets, {0x00, kUsa06});
    m.model.DecodeAllParams();
    EXPECT_TRUE(ChannelEditRules::IsPresetChannel(m.Usa(kUsa06), m.model.AvailableChannel()));
    // A preset channel cannot leave the scan memory.
    EXPECT_EQ(ChannelEditRules::WhyNotChange(m.Usa(kUsa06), m.model.AvailableChannel(), Setting::ScanMemory),
              Refusal::PresetChannel);
    // The fixed presets of the settings do not count, nor does the same index in another group.
    EXPECT_FALSE(ChannelEditRules::IsPresetChannel(m.Usa(13), m.model.AvailableChannel()));
    EXPECT_FALSE(ChannelEditRules::IsPresetChannel(*m.model.Intl().GetEntryBase(kUsa06), m.model.AvailableChannel()));
}

TEST(ChannelEditRulesTest, SwitchingKeepsOneChannelOnAndClearsWhatFollows)
{
    BuiltInModel m;
    Groups& groups = m.model.AvailableChannel();
    // Raised beforehand so the test can see which switch-offs clear it.
    groups.SetValue(Groups::kGroupFlagA, 1);

    // EXP1 is the only EXP channel on.
    EXPECT_EQ(ChannelEditRules::SetEnable(m.Exp(0), false, groups), Refusal::LastEnabledChannel);
    // The refusal leaves both the channel and kGroupFlagA unchanged.
    EXPECT_TRUE(m.Exp(0).IsEnabled());
    EXPECT_EQ(groups.GetValue(Groups::kGroupFlagA), 1);

    // Put into the scan memory first, to show that switching off also takes the channel out of it.
    m.Usa(kUsa06).SetField(ChannelField::ScanMemory, 1);
    EXPECT_EQ(ChannelEditRules::SetEnable(m.Usa(kUsa06), false, groups), Refusal::None);
    EXPECT_FALSE(m.Usa(kUsa06).IsEnabled());
    EXPECT_EQ(m.Usa(kUsa06).GetField(ChannelField::ScanMemory), 0);
    // A successful switch-off clears kGroupFlagA.
    EXPECT_EQ(groups.GetValue(Groups::kGroupFlagA), 0);

    // A weather channel leaves the group flags alone, as the weather view does.
    groups.SetValue(Groups::kGroupFlagA, 1);
    EXPECT_EQ(ChannelEditRules::SetEnable(m.Weather(3), false, groups), Refusal::None);
    EXPECT_EQ(groups.GetValue(Groups::kGroupFlagA), 1);
}

TEST(ChannelEditRulesTest, TypedChannelNumberCharacters)
{
    // Each typed character and what is taken. Digits and A, L, P, F pass, and lower-case letters
    // are raised, except that n stays lower and N is lowered. B, x, space, - and NUL are refused.
    const std::pair<char, std::optional<char>> cases[] = {
        {'7', '7'}, {'A', 'A'}, {'a', 'A'}, {'l', 'L'}, {'P', 'P'}, {'f', 'F'}, {'n', 'n'},
        {'N', 'n'}, {'B', {}},  {'x', {}},  {' ', {}},  {'-', {}},  {'\0', {}},
    };
    for (const auto& [typed, taken] : cases)
        EXPECT_EQ(ChannelEditRules::ChannelNumberCharacter(typed), taken) << typed;
}

TEST(ChannelEditRulesTest, FrequenciesGoOnTheRasterAndIntoTheBand)
{
    // Each frequency in Hz and the value kept. The frequency is rounded down to the 25 kHz raster,
    // so 157,437,100 gives 157,425,000 and 157,424,999 gives 157,400,000. It is then clamped to
    // 155,000,000–163,575,000, so 170 MHz gives the top, and 1 MHz or −5 kHz gives the bottom.
    const std::pair<long long, int> cases[] = {
        {157'437'100, 157'425'000}, {157'425'000, 157'425'000}, {157'424'999, 157'400'000}, {170'000'000, 163'575'000},
        {163'599'999, 163'575'000}, {1'000'000, 155'000'000},   {-5'000, 155'000'000},      {155'000'000, 155'000'000},
    };
    for (const auto& [hz, inBand] : cases)
        EXPECT_EQ(ChannelEditRules::FrequencyInBand(hz), inBand) << hz;
    // Rounding goes toward zero: −30,000 Hz gives −25,000, where rounding down would give −50,000.
    EXPECT_EQ(ChannelEditRules::FrequencyOnRaster(-30'000), -25'000);
}

TEST(GroupEditRulesTest, OneMarineGroupStaysOnAndTheSV62BHasNoWeather)
{
    BuiltInModel m;
    Groups& groups = m.model.AvailableChannel();
    // Raised before the switch-offs so the test sees whether a change clears it.
    groups.SetValue(Groups::kGroupFlagB, 1);
    using GroupEditRules::Refusal;
    EXPECT_EQ(GroupEditRules::SetGroupEnable(groups, Groups::kUsaEnable, false, true), Refusal::None);
    EXPECT_EQ(groups.GetValue(Groups::kGroupFlagB), 0);
    EXPECT_EQ(GroupEditRules::SetGroupEnable(groups, Groups::kIntlEnable, false, true), Refusal::None);
    groups.SetValue(Groups::kGroupFlagB, 1);
    // CANADA is now the last marine group on, so turning it off is refused and changes nothing,
    // kGroupFlagB included.
    EXPECT_EQ(GroupEditRules::SetGroupEnable(groups, Groups::kCanadaEnable, false, true), Refusal::LastMarineGroup);
    EXPECT_EQ(groups.GetValue(Groups::kCanadaEnable), 1);
    EXPECT_EQ(groups.GetValue(Groups::kGroupFlagB), 1);

    // A group that is off refuses changes to its own switches.
    EXPECT_EQ(GroupEditRules::WhyNotChangeSwitches(groups, Groups::kIntlEnable), Refusal::GroupOff);
    EXPECT_EQ(GroupEditRules::WhyNotChangeSwitches(groups, Groups::kCanadaEnable), Refusal::None);

    groups.SetValue(Groups::kWxEnable, 0);
    // With the last argument false, switching weather on is refused; with true it is allowed.
    EXPECT_EQ(GroupEditRules::SetGroupEnable(groups, Groups::kWxEnable, true, false), Refusal::NoWeather);
    EXPECT_EQ(groups.GetValue(Groups::kWxEnable), 0);
    EXPECT_EQ(GroupEditRules::SetGroupEnable(groups, Groups::kWxEnable, true, true), Refusal::None);
}

TEST(GroupEditRulesTest, ASwitchedOffGroupTakesItsChannelsOutOfTheScanMemory)
{
    BuiltInModel m;
    Groups& groups = m.model.AvailableChannel();
    m.model.Exp().SetField(0, ExpChannelField::ScanMemory, 1);
    m.model.WX().SetField(2, ChannelField::ScanMemory, 1);
    // Raised so the test can see that clearing the weather group resets it.
    groups.SetValue(Groups::kWeatherFlag, 1);

    // Groups that are on keep everything.
    groups.SetValue(Groups::kExpEnable, 1);
    // Both groups are on at this point, since the built-in SV62A image has weather on, so neither
    // call clears anything.
    GroupEditRules::ClearSwitchedOffGroup(m.model, Groups::kExpEnable);
    GroupEditRules::ClearSwitchedOffGroup(m.model, Groups::kWxEnable);
    EXPECT_EQ(m.model.Exp().GetField(0, ExpChannelField::ScanMemory), 1);
    EXPECT_EQ(m.model.WX().GetField(2, ChannelField::ScanMemory), 1);

    groups.SetValue(Groups::kExpEnable, 0);
    groups.SetValue(Groups::kWxEnable, 0);
    // With both groups off, each call clears only the group it names.
    GroupEditRules::ClearSwitchedOffGroup(m.model, Groups::kExpEnable);
    EXPECT_EQ(m.model.Exp().GetField(0, ExpChannelField::ScanMemory), 0);
    EXPECT_EQ(m.model.WX().GetField(2, ChannelField::ScanMemory), 1);
    GroupEditRules::ClearSwitchedOffGroup(m.model, Groups::kWxEnable);
    EXPECT_EQ(m.model.WX().GetField(2, ChannelField::ScanMemory), 0);
    EXPECT_EQ(groups.GetValue(Groups::kWeatherFlag), 0);
}

}  // namespace
