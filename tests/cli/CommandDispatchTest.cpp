// velmor-cli as a whole, in-process on a fake device tree: its usage, the settings file it reads,
// the output it must get out, and the ports a transfer must never open.

#include "CommandDispatch.h"
#include "CliRun.h"
#include "DefaultImages.h"
#include "DescriptorOutput.h"
#include "FakePortTree.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class CommandDispatchTest : public ::testing::Test {
protected:
    // The program folder holds the settings file, and the backups of a transfer that gets so far.
    void SetUp() override
    {
        ::setenv("VELMOR_HOME", m_folder.Path().c_str(), 1);
        const RadioImage& image = *BuiltInDefaultImage(kProductType62A);
        std::ofstream(File("a.vlm"), std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
        tree.AddUart("ttyS0");
        tree.SetConsole("ttyS0");
        tree.AddUsbAdapter("ttyUSB0", "", "KTU-42 USB Serial");
    }
    void TearDown() override { ::unsetenv("VELMOR_HOME"); }

    std::string File(const std::string& name) const { return (m_folder / name).string(); }
    void WriteSettings(const std::string& text) const { std::ofstream(File("Velmor.ini")) << text; }

    CliRun Cli(const std::vector<std::string>& words) { return RunCli(words, tree); }

    FakePortTree tree;

private:
    TemporaryFolder m_folder{"velmor-cli-dispatch"};
};

TEST_F(CommandDispatchTest, EveryCommandPrintsItsOwnUsage)
{
    const struct {
        const char* command;
        const char* usage;
    } commands[] = {
        {"default", "default --product 62A|62B -o FILE"},
        {"dump", "dump FILE [--product 62A|62B]"},
        {"report", "report FILE [--product 62A|62B] [--pdf OUT]"},
        {"upload", "upload --port P [--baud N] [--backup-dir DIR | --no-backup] -o FILE"},
        {"download",
         "download --port P [--port P ...] [--baud N] [--product 62A|62B] [--backup-dir DIR | --no-backup] "
         "[--json] FILE"},
        {"diff", "diff A B [--product 62A|62B] [--json]"},
        {"ports", "ports [--json]"},
    };
    for (const auto& c : commands) {
        for (const char* help : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(c.command) + " " + help);
            const CliRun run = Cli({c.command, help});
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1),
                      std::string("usage: velmor-cli [-v] [--ini FILE] ") + c.usage + "\n");
            EXPECT_EQ(run.err, "");
        }
    }
    // Wherever it stands among the command's words, and never when it is a file after "--".
    EXPECT_EQ(Cli({"download", "--port", "33", "--help"}).exitCode, 0);
    EXPECT_TRUE(tree.OpenedDevices().empty());
    const CliRun file = Cli({"dump", "--", "--help"});
    EXPECT_EQ(file.exitCode, 1);
    EXPECT_NE(file.err.find("cannot open '--help'"), std::string::npos) << file.err;
}

// Everything that ends in the output is checked: a full disk fails the command with the reason,
// diff with its own failure code.
TEST_F(CommandDispatchTest, OutputThatCannotBeWrittenFailsTheCommand)
{
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const struct {
        std::vector<std::string> words;
        int exitCode;
    } cases[] = {
        {{"--help"}, 1},
        {{"--version"}, 1},
        {{"dump", "--help"}, 1},
        {{"ports"}, 1},
        {{"ports", "--json"}, 1},
        {{"dump", File("a.vlm")}, 1},
        {{"report", File("a.vlm")}, 1},
        {{"diff", File("a.vlm"), File("a.vlm"), "--json"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        DescriptorOutput output(full);
        std::ostream out(&output);
        std::ostringstream err;
        EXPECT_EQ(RunVelmorCli(c.words, out, err, tree), c.exitCode);
        EXPECT_EQ(err.str(), "velmor-cli: cannot write output: No space left on device\n");
    }
    ::close(full);
}

// Velmor.ini of the program folder, or the file of --ini, as the desktop program reads it: the
// port map numbers the ports, and the presets decide how a file is read.
TEST_F(CommandDispatchTest, TheSettingsFileOfTheProgramFolderOrOfIni)
{
    tree.SetDeviceNumber("/dev/pts/7", 136, 7);
    tree.SetOpenResult("/dev/pts/7", 0);
    WriteSettings("[PortMap]\nCOM5=/dev/pts/7\n[FixPresetChannel]\nSet1=5\n");
    const CliRun ports = Cli({"ports"});
    EXPECT_EQ(ports.exitCode, 0) << ports.err;
    EXPECT_NE(ports.out.find("COM5   /dev/pts/7    present"), std::string::npos) << ports.out;
    const CliRun dump = Cli({"dump", File("a.vlm")});
    EXPECT_NE(dump.out.find("\"codes\": [5, 20, "), std::string::npos) << dump.out.substr(0, 600);

    std::ofstream(File("other.ini")) << "[FixPresetChannel]\nSet1=7\n";
    const CliRun other = Cli({"--ini", File("other.ini"), "dump", File("a.vlm")});
    EXPECT_NE(other.out.find("\"codes\": [7, 20, "), std::string::npos);
    EXPECT_EQ(Cli({"ports", "--ini", File("other.ini")}).out.find("COM5"), std::string::npos);

    const struct {
        std::vector<std::string> words;
        int exitCode;
        std::string message;
    } wrong[] = {
        {{"--ini", File("missing.ini"), "ports"},
         1,
         "velmor-cli: cannot read '" + File("missing.ini") + "': No such file or directory\n"},
        {{"--ini", File(""), "ports"}, 1, "velmor-cli: cannot read '" + File("") + "': not a regular file\n"},
        {{"ports", "--ini"}, 2, "velmor-cli: option '--ini' needs a value\n"},
        {{"--ini", File("other.ini"), "ports", "--ini", File("other.ini")},
         2,
         "velmor-cli: option '--ini' is given twice\n"},
    };
    for (const auto& c : wrong) {
        const CliRun run = Cli(c.words);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
    }
}

// The console is refused before anything is opened, whether the number of the fixed ranges or the
// port map leads to it, with the reason on the second line.
TEST_F(CommandDispatchTest, ATransferNeverOpensTheConsole)
{
    tree.SetDeviceNumber("/dev/console", 5, 1);
    WriteSettings("[PortMap]\nCOM7=/dev/console\n");
    const struct {
        std::vector<std::string> words;
        std::string secondLine;
    } cases[] = {
        {{"upload", "--port", "1", "-o", File("up.vlm")}, "/dev/ttyS0: the system console"},
        {{"upload", "--port", "7", "-o", File("up.vlm")}, "/dev/console: the system console"},
        {{"download", "--port", "1", File("a.vlm")}, "/dev/ttyS0: the system console"},
        {{"download", "--port", "/dev/console", File("a.vlm")}, "/dev/console: the system console"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        const CliRun run = Cli(c.words);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("Port Open Error!\n" + c.secondLine + "\n"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(tree.OpenedDevices().empty());
    EXPECT_FALSE(fs::exists(File("up.vlm")));
}

}  // namespace
