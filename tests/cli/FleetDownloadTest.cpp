// velmor-cli download into several radios at once, in-process, against the simulator's radios held
// in memory, each on its own line and clock: every radio gets its own check, backup, log line and
// result, keeps its own MMSI, and one that fails stops none of the others.

#include "CliRun.h"
#include "CommTexts.h"
#include "CommandDispatch.h"
#include "ImageModel.h"
#include "InMemoryRadios.h"
#include "SettingsTransfer.h"
#include "TemporaryFolder.h"
#include "TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdlib.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// One radio of a case: what it does wrong (nothing: it is in clone mode and takes the download),
// and the result message it ends with.
struct RadioCase {
    std::vector<std::string> options;
    std::string message = CommText::kDownloadComplete;

    bool Written() const { return message == CommText::kDownloadComplete; }
};

struct FleetCase {
    const char* name;
    std::vector<RadioCase> radios;
    int exitCode;
};

void PrintTo(const FleetCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::vector<std::string> kInCloneMode{"--in-clone-mode"};
const RadioCase kGood{kInCloneMode};
const RadioCase kBadChecksum{{"--in-clone-mode", "--bad-checksum-at", "7"}, CommText::kCommunicationError};
// A radio that is not switched on never sends its Check.
const RadioCase kSilent{{"--power-cycle-ms", "600000"}, CommText::kTimeOut};
const RadioCase kOtherProduct{{"--in-clone-mode", "--product-number", "000A"}, CommText::kProductNumberMismatch};

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string& text, const std::regex& separator)
{
    return {std::sregex_token_iterator(text.begin(), text.end(), separator, -1), std::sregex_token_iterator()};
}

// The rows of the table that follows the lines of progress: its columns stand two spaces apart at
// least, and no field holds two spaces.
std::vector<std::vector<std::string>> TableRows(const std::string& out)
{
    const std::size_t table = out.find("\nPORT ");
    std::vector<std::vector<std::string>> rows;
    if (table == std::string::npos)
        return rows;
    std::istringstream lines(out.substr(table + 1));
    for (std::string line; std::getline(lines, line) && line.starts_with(rows.empty() ? "PORT" : "/dev/");)
        rows.push_back(Split(line, std::regex(" {2,}")));
    return rows;
}

class FleetDownloadTest : public ::testing::TestWithParam<FleetCase> {
protected:
    void SetUp() override { ::setenv("VELMOR_HOME", m_folder.Path().c_str(), 1); }
    void TearDown() override { ::unsetenv("VELMOR_HOME"); }

    static std::string DevicePath(std::size_t radio) { return "/dev/fleet-radio-" + std::to_string(radio + 1); }
    static std::string Mmsi(std::size_t radio) { return "36600000" + std::to_string(radio + 1); }
    std::string File(const std::string& name) const { return (m_folder / name).string(); }
    std::string WrittenPath(std::size_t radio) const { return File("written-" + std::to_string(radio + 1) + ".vlm"); }
    static RadioImage RadioImageOf(std::size_t radio) { return RadioWithMmsi(Mmsi(radio)); }

    // The radios of the case at their device paths, each holding an image with its own MMSI and
    // saving what a complete download wrote; the words that name their ports.
    std::vector<std::string> AddRadios(const std::vector<RadioCase>& cases)
    {
        std::vector<std::string> ports;
        for (std::size_t radio = 0; radio < cases.size(); ++radio) {
            const std::string image = File("radio-" + std::to_string(radio + 1) + ".vlm");
            WriteTestImage(image, RadioImageOf(radio));
            std::vector<std::string> options{"--image", image, "--save", WrittenPath(radio)};
            options.insert(options.end(), cases[radio].options.begin(), cases[radio].options.end());
            EXPECT_TRUE(radios.Add(DevicePath(radio), options).Started());
            ports.insert(ports.end(), {"--port", DevicePath(radio)});
        }
        return ports;
    }

    // A settings file with settings and an MMSI of its own.
    std::string DocumentFile()
    {
        RadioImage document = RadioWithMmsi("366123456");
        document[0x34] ^= 0x01;  // the USA group switched off
        const std::string path = File("document.vlm");
        WriteTestImage(path, document);
        return path;
    }

    // The radio's image after the document's settings were laid over it, as the program has them.
    RadioImage ExpectedAfterDownload(std::size_t radio) const
    {
        HImageModel model;
        model.Image() = ReadTestImage(File("document.vlm"));
        model.DecodeAllParams();
        model.EncodeAllParams();
        RadioImage expected = RadioImageOf(radio);
        MergeForDownload(model.Image(), expected, model);
        return expected;
    }

    CliRun Cli(std::vector<std::string> words) { return RunCli(std::move(words), radios); }

    fs::path BackupFolder() const { return m_folder / "backups"; }
    std::vector<std::string> LogRecords() const
    {
        std::vector<std::string> records = Split(ReadText(BackupFolder() / "fleet-log.csv"), std::regex("\r\n"));
        if (!records.empty() && records.back().empty())
            records.pop_back();
        return records;
    }

    InMemoryRadios radios;
    TemporaryFolder m_folder{"velmor-fleet"};
};

TEST_P(FleetDownloadTest, EveryRadioEndsWithItsOwnResult)
{
    const FleetCase& c = GetParam();
    std::vector<std::string> words{"download"};
    const std::vector<std::string> ports = AddRadios(c.radios);
    words.insert(words.end(), ports.begin(), ports.end());
    words.push_back(DocumentFile());

    const CliRun run = Cli(words);

    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    const std::vector<std::vector<std::string>> rows = TableRows(run.out);
    ASSERT_EQ(rows.size(), 1 + c.radios.size()) << run.out;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"PORT", "PRODUCT", "MMSI", "RESULT", "BACKUP"}));
    const std::vector<std::string> log = LogRecords();
    ASSERT_EQ(log.size(), 1 + c.radios.size()) << ReadText(BackupFolder() / "fleet-log.csv");
    EXPECT_EQ(log[0], "time,port,device,product,mmsi,result,backup");
    std::size_t backups = 0;
    for (std::size_t radio = 0; radio < c.radios.size(); ++radio) {
        const RadioCase& expected = c.radios[radio];
        SCOPED_TRACE(DevicePath(radio));
        const std::vector<std::string>& row = rows[1 + radio];
        ASSERT_EQ(row.size(), 5u) << run.out;
        EXPECT_EQ(row[0], DevicePath(radio));
        EXPECT_EQ(row[1], expected.Written() ? "SV62A" : "-");
        EXPECT_EQ(row[2], expected.Written() ? Mmsi(radio) : "-");
        EXPECT_EQ(row[3], expected.message);
        // A radio in memory saves what it was written once its session is over.
        radios.At(DevicePath(radio)).Wait();
        EXPECT_EQ(fs::exists(WrittenPath(radio)), expected.Written());
        if (expected.Written()) {
            // Its own backup holds the radio as it was; the radio holds the document's settings
            // over its own image, its MMSI included.
            EXPECT_EQ(fs::path(row[4]).parent_path(), BackupFolder());
            EXPECT_EQ(ReadTestImage(row[4]), RadioImageOf(radio));
            EXPECT_EQ(ReadTestImage(WrittenPath(radio)), ExpectedAfterDownload(radio));
            ++backups;
        } else {
            EXPECT_EQ(row[4], "-");
        }
        // Lines in the order the radios finished: each radio's own is there once.
        const std::string line = "," + DevicePath(radio) + "," + DevicePath(radio) + "," +
            (expected.Written() ? "SV62A," + Mmsi(radio) : ",") + "," + expected.message + "," +
            (expected.Written() ? row[4] : "");
        EXPECT_EQ(
            std::count_if(log.begin(), log.end(), [&](const std::string& record) { return record.ends_with(line); }), 1)
            << line;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(BackupFolder()), fs::directory_iterator()), backups + 1);
}

INSTANTIATE_TEST_SUITE_P(InMemory, FleetDownloadTest,
                         ::testing::Values(FleetCase{"TwoRadios", {kGood, kGood}, 0},
                                           FleetCase{"ThreeRadios", {kGood, kGood, kGood}, 0},
                                           FleetCase{"OneBadChecksum", {kGood, kBadChecksum, kGood}, 1},
                                           FleetCase{"OneNotSwitchedOn", {kSilent, kGood, kGood}, 1},
                                           FleetCase{"OneOfAnotherProduct", {kGood, kGood, kOtherProduct}, 1},
                                           FleetCase{"TwoFailAtOnce", {kBadChecksum, kOtherProduct}, 1}),
                         [](const ::testing::TestParamInfo<FleetCase>& info) { return std::string(info.param.name); });

// For scripts: the same results as an array, the progress on the error output. Without backups
// the log still goes into the backups folder of the program folder.
TEST_F(FleetDownloadTest, JsonGivesTheResultsAsAnArray)
{
    std::vector<std::string> words{"download", "--json", "--no-backup"};
    const std::vector<std::string> ports = AddRadios({kGood, kBadChecksum});
    words.insert(words.end(), ports.begin(), ports.end());
    words.push_back(DocumentFile());

    const CliRun run = Cli(words);

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
              "[\n"
              "  {\n"
              "    \"port\": \"/dev/fleet-radio-1\",\n"
              "    \"device\": \"/dev/fleet-radio-1\",\n"
              "    \"product\": \"SV62A\",\n"
              "    \"mmsi\": \"366000001\",\n"
              "    \"succeeded\": true,\n"
              "    \"result\": \"Download Complete!\",\n"
              "    \"backup\": \"\",\n"
              "    \"notes\": [],\n"
              "    \"logged\": true\n"
              "  },\n"
              "  {\n"
              "    \"port\": \"/dev/fleet-radio-2\",\n"
              "    \"device\": \"/dev/fleet-radio-2\",\n"
              "    \"product\": \"\",\n"
              "    \"mmsi\": \"\",\n"
              "    \"succeeded\": false,\n"
              "    \"result\": \"Communication Error!\",\n"
              "    \"backup\": \"\",\n"
              "    \"notes\": [],\n"
              "    \"logged\": true\n"
              "  }\n"
              "]\n");
    EXPECT_NE(run.err.find("/dev/fleet-radio-1  100%  Download Complete!\n"), std::string::npos) << run.err;
    EXPECT_EQ(LogRecords().size(), 3u);
    EXPECT_EQ(std::distance(fs::directory_iterator(BackupFolder()), fs::directory_iterator()), 1);
}

// The radios are written all the same; the user learns that their record is missing.
TEST_F(FleetDownloadTest, ALogThatCannotBeWrittenIsReportedAndStopsNoRadio)
{
    fs::create_directories(BackupFolder() / "fleet-log.csv");
    std::vector<std::string> words{"download"};
    const std::vector<std::string> ports = AddRadios({kGood, kGood});
    words.insert(words.end(), ports.begin(), ports.end());
    words.push_back(DocumentFile());

    const CliRun run = Cli(words);

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("Log: "), std::string::npos) << run.out;
    EXPECT_EQ(run.err,
              "velmor-cli download: the fleet log " + (BackupFolder() / "fleet-log.csv").string() +
                  " could not be written: Is a directory\n");
    for (std::size_t radio = 0; radio < 2; ++radio) {
        radios.At(DevicePath(radio)).Wait();
        EXPECT_EQ(ReadTestImage(WrittenPath(radio)), ExpectedAfterDownload(radio));
    }
}

// Without their backups no radio is written, each stops before its first block and says so once.
TEST_F(FleetDownloadTest, RadiosWhoseBackupsCannotBeWrittenAreNotWritten)
{
    const fs::path readOnly = m_folder / "read-only";
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    std::vector<std::string> words{"download", "--backup-dir", readOnly.string()};
    const std::vector<std::string> ports = AddRadios({kGood, kGood});
    words.insert(words.end(), ports.begin(), ports.end());
    words.push_back(DocumentFile());

    const CliRun run = Cli(words);

    EXPECT_EQ(run.exitCode, 1);
    const std::vector<std::vector<std::string>> rows = TableRows(run.out);
    ASSERT_EQ(rows.size(), 3u) << run.out;
    for (std::size_t radio = 0; radio < 2; ++radio) {
        EXPECT_EQ(rows[1 + radio][3], CommText::kDownloadStopped);
        radios.At(DevicePath(radio)).Wait();
        EXPECT_FALSE(fs::exists(WrittenPath(radio)));
    }
    const std::string noBackup = "No backup could be written in " + readOnly.string() + ": Permission denied\n";
    EXPECT_EQ(run.err,
              "/dev/fleet-radio-1: " + noBackup + "/dev/fleet-radio-2: " + noBackup +
                  "To download without a backup, run the command again with --no-backup.\n"
                  "velmor-cli download: the fleet log " +
                  (readOnly / "fleet-log.csv").string() + " could not be written: Permission denied\n");
}

TEST_F(FleetDownloadTest, WrongPortsAreRefusedBeforeAnyRadioIsTouched)
{
    const std::string ini = File("Velmor.ini");
    std::ofstream(ini) << "[PortMap]\nCOM5=/dev/fleet-radio-1\n";
    const std::string document = DocumentFile();
    const struct {
        std::vector<std::string> options;
        std::string message;
    } cases[] = {
        {{"--port", "/dev/fleet-radio-1", "--port", "/dev/fleet-radio-1"},
         "--port /dev/fleet-radio-1 and --port /dev/fleet-radio-1 lead to the same device /dev/fleet-radio-1"},
        {{"--port", "5", "--port", "/dev/fleet-radio-1"},
         "--port COM5 and --port /dev/fleet-radio-1 lead to the same device /dev/fleet-radio-1"},
        {{"--port", "/dev/fleet-radio-1", "--port", "0"},
         "--port 0 must be a COM port number (1 to 256) or a device path"},
        {{"--json"}, "--port must be a COM port number (1 to 256) or a device path"},
        {{"--port", "1", "--port", "2", "--baud", "fast"}, "--baud must be a positive number"},
        {{"--port", "1", "--port", "2", "--no-backup", "--backup-dir", "x"}, "give either --backup-dir or --no-backup"},
    };
    AddRadios({kGood});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> words{"download"};
        words.insert(words.end(), c.options.begin(), c.options.end());
        words.push_back(document);
        const CliRun run = Cli(words);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "velmor-cli download: " + c.message + "\n");
    }
    EXPECT_FALSE(fs::exists(BackupFolder()));
}

}  // namespace
