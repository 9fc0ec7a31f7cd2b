// Velmor.ini as the desktop program and the command line both read it.
#include "TarnSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(TarnSettingsTest, TheStartUpRulesApplyToWhatTheFileHolds)
{
    // COM_PORT lies far beyond any int, Set1 is 200, Set2 is 65535 and the channel default is
    // negative, so each value sits at an edge of its range. Set1 is read back as 13, while Set2
    // and the default pass through unchanged.
    const TarnSettings settings = ReadTarnSettings(IniFile::Parse("[Initialize]\n"
                                                                  "COM_PORT=99999999999\n"
                                                                  "BAUDRATE=19200\n"
                                                                  "[FixPresetChannel]\n"
                                                                  "Set1=200\n"
                                                                  "Set2=65535\n"
                                                                  "[MarinChannelDefault]\n"
                                                                  "Default=-5\n"));
    EXPECT_EQ(settings.comPort, 255);  // held to an int first, then clamped
    EXPECT_EQ(settings.baudRate, 19200);
    EXPECT_EQ(settings.fixPresetSet1, 13);
    EXPECT_EQ(settings.fixPresetSet2, 65535);
    EXPECT_EQ(settings.marineDefault, -5);
    // ModelSettings carries the product type it is given, plus the three file values as
    // ReadTarnSettings kept them.
    const HModelSettings model = settings.ModelSettings(kProductType62B);
    EXPECT_EQ(model.ProductType, kProductType62B);
    EXPECT_EQ(model.FixPresetSet1, 13);
    EXPECT_EQ(model.FixPresetSet2, 65535);
    EXPECT_EQ(model.DefaultChannelIndex, -5);
}

TEST(TarnSettingsTest, BackupsAreKeptUnlessSwitchedOff)
{
    const struct {
        const char* file;
        bool keep;
    } cases[] = {
        {"", true},
        {"[Initialize]\nKEEP_BACKUPS=1\n", true},
        {"[Initialize]\nKEEP_BACKUPS=0\n", false},
        {"[initialize]\nkeep_backups = 0\n", false},
    };
    // Backups stay on when the key is absent, even in an empty file. The last case shows that
    // section and key names match without regard to case, and that spaces around '=' are dropped.
    for (const auto& c : cases)
        EXPECT_EQ(ReadTarnSettings(IniFile::Parse(c.file)).keepBackups, c.keep) << c.file;
}

TEST(TarnSettingsTest, ThePortMapEntriesAsTheFileHoldsThem)
{
    const IniFile ini = IniFile::Parse("[PortMap]\nCOM1=/dev/serial/by-id/usb-KTU-42-if00-port0\nCOM5 = /dev/pts/3\n"
                                       "[Initialize]\nCOM_PORT=5\n");
    // Keys come back in lower case and in file order, with the spaces around '=' trimmed. The
    // COM_PORT line under [Initialize] adds no entry, and an empty file gives an empty list.
    EXPECT_EQ(ReadPortMapEntries(ini),
              (std::vector<std::pair<std::string, std::string>>{{"com1", "/dev/serial/by-id/usb-KTU-42-if00-port0"},
                                                                {"com5", "/dev/pts/3"}}));
    EXPECT_TRUE(ReadPortMapEntries(IniFile::Parse("")).empty());
}

}  // namespace
