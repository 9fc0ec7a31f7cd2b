/*
 * Tests for a CSV log of radio transfers kept as fleet-log.csv in a backups folder. Each FleetLog
 * is built from a folder path, and Append writes one entry, returning an empty string on success
 * or the reason it failed. CsvRecord renders one row. The tests read the file back raw and split
 * it on CRLF to check three things: the header appears once per file even though every Append uses
 * a fresh FleetLog, appends from many threads never interleave, and unusable targets give a
 * message instead of a wait.
 */
#include "FleetLog.h"

#include "FixedLocalTime.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits on CRLF only, so a bare LF inside a quoted field stays in its record. A trailing piece
// with no CRLF is still returned, so the count check sees it. Example: "h\r\na\r\nb" gives {"h",
// "a", "b"}, and empty text gives no records.
std::vector<std::string> Records(const std::string& text)
{
    std::vector<std::string> records;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            records.push_back(text.substr(start));  // a record without its end: a torn line
            break;
        }
        records.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return records;
}

// Every field but the port and the result is fixed, so the records of one test differ only in
// those two.
FleetLogEntry Entry(const std::string& port, const std::string& result)
{
    return {FixedLocalTime(), port, "/dev/ttyUSB0", "SV62A", "366999999", result, "/b/x_before-download.vlm"};
}

constexpr const char* kHeader = "time,port,device,product,mmsi,result,backup";

TEST(FleetLogTest, ANewLogStartsWithItsHeaderAndLaterRunsAppend)
{
    TemporaryFolder folder{"velmor-fleet-log"};
    const fs::path backups = folder / "backups";  // made by the first line
    // Each Append goes through a new FleetLog, so writing the header only before the first line
    // must depend on the file, not on state held in the object.
    EXPECT_EQ(FleetLog(backups.string()).Append(Entry("COM33", "Download Complete!")), "");
    EXPECT_EQ(FleetLog(backups.string()).Append(Entry("COM34", "TimeOut!")), "");

    EXPECT_EQ(FleetLog(backups.string()).Path(), (backups / "fleet-log.csv").string());
    EXPECT_EQ(
        ReadText(backups / "fleet-log.csv"),
        std::string(kHeader) +
            "\r\n"
            "2026-12-15 14:22:33,COM33,/dev/ttyUSB0,SV62A,366999999,Download Complete!,/b/x_before-download.vlm\r\n"
            "2026-12-15 14:22:33,COM34,/dev/ttyUSB0,SV62A,366999999,TimeOut!,/b/x_before-download.vlm\r\n");
}

TEST(FleetLogTest, FieldsAreQuotedAsCsvWants)
{
    const struct {
        std::string field;
        std::string written;
    } cases[] = {
        {"plain text", "plain text"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"on\"", "\"say \"\"on\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Each record ends in CRLF. A field is wrapped in double quotes when it holds a comma,
        // quote, CR or LF, and each inner quote is doubled, so say "on" becomes "say ""on""". An
        // empty field is written as nothing, not as a pair of quotes.
        EXPECT_EQ(CsvRecord({c.field, "x"}), c.written + ",x\r\n");
    }
}

// Radios that finish at once append at once: every line arrives whole, and the header once.
TEST(FleetLogTest, LinesAppendedFromManyThreadsAtOnceNeverMix)
{
    TemporaryFolder folder{"velmor-fleet-log"};
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 25;
    const std::string longResult(300, 'r');  // longer lines make a torn write likelier
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            // One FleetLog per thread, so no object is shared and any ordering must come from how
            // Append writes to the file.
            const FleetLog log(folder.Path().string());
            for (int line = 0; line < kLinesEach; ++line)
                EXPECT_EQ(log.Append(Entry("COM" + std::to_string(thread * 100 + line), longResult)), "");
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    const std::vector<std::string> records = Records(ReadText(folder / "fleet-log.csv"));
    // Eight threads of 25 lines plus the header make 201 records; a merged line would lower that
    // count.
    ASSERT_EQ(records.size(), 1u + kThreads * kLinesEach);
    EXPECT_EQ(records.front(), kHeader);
    std::vector<std::string> ports;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const std::string expected = CsvRecord({"2026-12-15 14:22:33", "PORT", "/dev/ttyUSB0", "SV62A", "366999999",
                                                longResult, "/b/x_before-download.vlm"});
        // The first ",COM" starts the port field, since the time field before it holds no comma.
        // The port is swapped for PORT so every record can be compared with one expected
        // rendering.
        const std::size_t portStart = records[i].find(",COM") + 1;
        const std::size_t portEnd = records[i].find(',', portStart);
        ASSERT_NE(portEnd, std::string::npos) << records[i];
        const std::string port = records[i].substr(portStart, portEnd - portStart);
        std::string withPort = records[i] + "\r\n";
        withPort.replace(portStart, port.size(), "PORT");
        EXPECT_EQ(withPort, expected);
        ports.push_back(port);
    }
    std::sort(ports.begin(), ports.end());
    // After sorting, std::unique returns end only if no port appears twice, so no line was written
    // twice in place of another.
    EXPECT_EQ(std::unique(ports.begin(), ports.end()), ports.end());
}

// A log that cannot be written says why, and never blocks.
TEST(FleetLogTest, ALogThatCannotBeWrittenSaysWhy)
{
    TemporaryFolder folder{"velmor-fleet-log"};
    std::ofstream(folder / "a-file") << "x";
    fs::create_directories(folder / "log-is-a-folder" / "fleet-log.csv");
    fs::create_directories(folder / "log-is-a-fifo");
    ASSERT_EQ(::mkfifo((folder / "log-is-a-fifo" / "fleet-log.csv").c_str(), 0600), 0);
    fs::create_directories(folder / "log-is-a-device");
    fs::create_symlink("/dev/null", folder / "log-is-a-device" / "fleet-log.csv");
    // Read-only as a backups folder is: for everyone, even a user who could write it anyway.
    fs::create_directories(folder / "read-only");
    fs::permissions(folder / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    const struct {
        const char* folder;
        const char* problem;
    } cases[] = {
        {"a-file/backups", "Not a directory"},
        {"log-is-a-folder", "Is a directory"},
        {"log-is-a-fifo", "No such device or address"},
        {"log-is-a-device", "not a regular file"},
        {"read-only", "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Append returns the bare reason text, with no path or prefix around it.
        EXPECT_EQ(FleetLog((folder / c.folder).string()).Append(Entry("COM1", "TimeOut!")), c.problem);
    }
}

}  // namespace
