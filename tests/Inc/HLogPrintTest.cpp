#include "HLogPrint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs each test in a private working directory, since the facility reads INI_LOG.ini from there.
class LogPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        m_directory = fs::temp_directory_path() / ("velmor-log-" + std::to_string(getpid()));
        fs::create_directories(m_directory);
        fs::current_path(m_directory);
    }
    void TearDown() override
    {
        HLogPrint::SetSink({});
        fs::current_path(m_previous);
        fs::remove_all(m_directory);
    }
    void WriteIni(const std::string& text) { std::ofstream(m_directory / "INI_LOG.ini") << text; }

    struct Line {
        int level;
        int logId;
        std::string text;
    };
    void Capture()
    {
        HLogPrint::SetSink([this](int level, int logId, const char*, int, const std::string& text) {
            m_lines.push_back({level, logId, text});
        });
    }

    fs::path m_previous;
    fs::path m_directory;
    std::vector<Line> m_lines;
};

TEST_F(LogPrintTest, WithoutConfigurationInitFailsQuietlyAndWritesNoFile)
{
    Capture();
    EXPECT_FALSE(HLogPrint::Init());
    HLogPrint::Term();
    ASSERT_EQ(m_lines.size(), 1u);  // only the end banner; no begin banner without a configuration
    EXPECT_EQ(m_lines[0].text, "**************The log output ended.*****************");
    EXPECT_TRUE(fs::is_empty(m_directory));
}

TEST_F(LogPrintTest, ReadsTablesWithUnpaddedKeysAndDefaultsNamesToBasePath)
{
    WriteIni("[LOG_INFO]\nDEF_LOG_NAME=velmor.log\nLOG_LEVEL7=5\nLOG_LEVEL07=9\nLOG_NAME3=radio.log\n");
    Capture();
    ASSERT_TRUE(HLogPrint::Init());
    const std::string base = (m_directory / "velmor.log").string();
    EXPECT_EQ(HLogPrint::BaseLogPath(), base);
    EXPECT_EQ(HLogPrint::Level(7), 5);
    EXPECT_EQ(HLogPrint::Level(8), 0);
    EXPECT_EQ(HLogPrint::Name(3), "radio.log");
    EXPECT_EQ(HLogPrint::Name(4), base);
    ASSERT_EQ(m_lines.size(), 1u);
    EXPECT_EQ(m_lines[0].level, 3);
    EXPECT_EQ(m_lines[0].text, "**************The log output begins.[Ver.1.01][Inner Ver.-] *****************");
    HLogPrint::Term();
    // Only the configuration file itself is in the directory: the facility writes nothing.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_directory), fs::directory_iterator()), 1);
}

// A fifo without a writer would block the start for ever, and a device behind a link would be
// read without end; neither is a configuration.
TEST_F(LogPrintTest, AConfigurationThatIsNoRegularFileIsSkippedWithoutWaiting)
{
    const fs::path ini = m_directory / "INI_LOG.ini";
    const struct {
        const char* name;
        void (*make)(const fs::path&);
    } cases[] = {
        {"fifo", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"folder", [](const fs::path& path) { fs::create_directory(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(ini);
        EXPECT_FALSE(HLogPrint::Init());
        HLogPrint::Term();
        fs::remove(ini);
    }
}

// Only the head of the file is read: a line past it counts for nothing.
TEST_F(LogPrintTest, OnlyTheHeadOfALongConfigurationIsRead)
{
    WriteIni("[LOG_INFO]\n" + std::string(64 * 1024, ';') + "\nDEF_LOG_NAME=velmor.log\n");
    EXPECT_FALSE(HLogPrint::Init());
    HLogPrint::Term();
}

TEST_F(LogPrintTest, PrintFormatsAndDiscardsWithoutSink)
{
    HLogPrint::Print(1, 0, __FILE__, __LINE__, "block %03d sum %02X", 7, 0xAB);  // no sink: no effect
    Capture();
    HLOG(4, "[%s]%03d", "SendMessage", 1025);
    HLogPrint::Print(2, 12, __FILE__, __LINE__, "%s", std::string(3000, 'x').c_str());
    ASSERT_EQ(m_lines.size(), 2u);
    EXPECT_EQ(m_lines[0].text, "[SendMessage]1025");
    EXPECT_EQ(m_lines[1].logId, 12);
    EXPECT_EQ(m_lines[1].text.size(), 3000u);
}

}  // namespace
