// velmor-cli export and import, run as a user runs them: the channel sheet of a settings file and
// a settings file with a sheet taken in.

#include "ChildProcess.h"
#include "DefaultImages.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes. Binary mode keeps CRLF pairs as they were written, and a file
// that cannot be opened yields an empty string.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before the next line runs.
void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class SheetCommandsTest : public ::testing::Test {
protected:
    // Every test starts from the built-in 62A image written to radio.vlm. m_original keeps those
    // bytes so later checks can show whether a command changed the file.
    void SetUp() override
    {
        const RadioImage& image = *BuiltInDefaultImage(kProductType62A);
        m_original = std::string(image.begin(), image.end());
        WriteText(m_file, m_original);
    }

    ProgramRun Run(const std::vector<std::string>& args) const
    {
        // Runs the built program with its standard output and error sent to files in the test's
        // folder. The files stay there after the run.
        return RunToEnd(VELMOR_CLI_PATH, args, (m_folder / "stdout.txt").string(), (m_folder / "stderr.txt").string());
    }

    std::string Path(const char* name) const { return (m_folder / name).string(); }

    // m_file is initialised from m_folder, so m_folder must stay declared first, because members
    // are built in declaration order.
    TemporaryFolder m_folder{"velmor-cli-sheet"};
    fs::path m_file = m_folder / "radio.vlm";
    std::string m_original;
};

TEST_F(SheetCommandsTest, AnExportedSheetImportedAgainChangesNoByte)
{
    // Without -o the sheet goes to standard output as CSV with CRLF line ends, starting with the
    // header shown.
    const ProgramRun printed = Run({"export", m_file.string()});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_TRUE(printed.out.starts_with("Group,Entry,CH Display,CH Enable,RX Frequency(MHz),TX Frequency(MHz),"
                                        "TX Power,Duplex,Scan Memory,Setting,Value\r\n"));
    EXPECT_NE(printed.out.find("\r\nUSA,21,16,ON,161.400,156.800,Normal,Simplex,SKIP,,\r\n"), std::string::npos);

    // With -o the same bytes go to the file and nothing is printed. Importing that sheet back must
    // then give the original image byte for byte.
    const ProgramRun written = Run({"export", m_file.string(), "-o", Path("sheet.csv")});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(ReadText(Path("sheet.csv")), printed.out);

    const ProgramRun imported = Run({"import", m_file.string(), Path("sheet.csv"), "-o", Path("out.vlm")});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "");
    EXPECT_EQ(imported.err, "");
    EXPECT_EQ(ReadText(Path("out.vlm")), m_original);
}

TEST_F(SheetCommandsTest, ImportTakesTheCellsAndListsWhatChanged)
{
    // A sheet may carry only some columns, in any order, and an empty cell leaves its setting as
    // it is. In the change list the row USA,10 shows as USA 06, and EXP,2 shows as EXP2.
    WriteText(Path("sheet.csv"), "Group,Entry,TX Power,CH Enable\nUSA,10,Low,\nEXP,2,,ON\n");
    const ProgramRun result = Run({"import", m_file.string(), Path("sheet.csv"), "-o", Path("out.vlm")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "USA 06 · TX Power: Normal → Low\nEXP2 · CH Enable: OFF → ON\n");
    // The input file is untouched. The output has the image's size but differs in bytes.
    EXPECT_EQ(ReadText(m_file), m_original);
    EXPECT_EQ(ReadText(Path("out.vlm")).size(), m_original.size());
    EXPECT_NE(ReadText(Path("out.vlm")), m_original);

    // -o may name the file itself.
    const ProgramRun inPlace = Run({"import", m_file.string(), Path("sheet.csv"), "-o", m_file.string()});
    // Writing over the input gives the same bytes as writing to a separate file.
    EXPECT_EQ(inPlace.exitCode, 0) << inPlace.err;
    EXPECT_EQ(ReadText(m_file), ReadText(Path("out.vlm")));
}

TEST_F(SheetCommandsTest, RefusedCellsWriteNothingUnlessPartial)
{
    const std::string sheet = Path("sheet.csv");
    WriteText(sheet, "Group,Entry,TX Power\nUSA,10,Low\nUSA,1,Low\nEXP,1,170\n");
    const std::string listed = sheet +
        ": line 3 (USA 01), TX Power \"Low\": refused, the channel is switched off (CH Enable OFF)\n" + sheet +
        ": line 4 (EXP1), TX Power \"170\": refused, not one of Normal, Low, Power Up, TX INH\n";

    const ProgramRun refused = Run({"import", m_file.string(), sheet, "-o", Path("out.vlm")});
    // Without --partial, any refused cell fails the import with exit 1 and no output file, after
    // each refusal is listed with its sheet line.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              listed +
                  "velmor-cli import: 2 cells refused; nothing written (--partial writes the cells "
                  "that can be taken)\n");
    EXPECT_FALSE(fs::exists(Path("out.vlm")));

    // --partial lists the same refusals but writes the accepted cell and exits 0.
    const ProgramRun partial = Run({"import", m_file.string(), sheet, "-o", Path("out.vlm"), "--partial"});
    EXPECT_EQ(partial.exitCode, 0);
    EXPECT_EQ(partial.err, listed);
    EXPECT_EQ(partial.out, "USA 06 · TX Power: Normal → Low\n");
    EXPECT_TRUE(fs::exists(Path("out.vlm")));
}

// One command line that must fail, with its exit code and a piece of the text it must print on
// standard error.
struct FailureCase {
    const char* name;
    std::vector<std::string> args;  // "@file", "@sheet" and "@out" stand for the test's paths
    int exitCode;
    std::string message;
};

TEST_F(SheetCommandsTest, FailuresAreReportedAndWriteNothing)
{
    WriteText(Path("sheet.csv"), "Group,Entry,Colour\nUSA,10,red\n");
    WriteText(Path("short.vlm"), "too short");
    // A fifo as the sheet must be refused as not a regular file.
    ASSERT_EQ(::mkfifo(Path("fifo.csv").c_str(), 0600), 0);
    const std::vector<FailureCase> cases{
        {"no output", {"import", "@file", "@sheet"}, 2, "-o OUT is required"},
        {"no sheet", {"import", "@file", "-o", "@out"}, 2, "give a settings file and a channel sheet"},
        {"unknown option", {"export", "@file", "--json"}, 2, "unknown option '--json'"},
        {"bad product",
         {"import", "@file", "@sheet", "-o", "@out", "--product", "62C"},
         2,
         "--product must be 62A or 62B"},
        {"bad sheet", {"import", "@file", "@sheet", "-o", "@out"}, 1, "sheet.csv: line 1: unknown column \"Colour\""},
        {"missing sheet", {"import", "@file", "missing.csv", "-o", "@out"}, 1, "cannot open 'missing.csv'"},
        {"sheet is a fifo", {"import", "@file", "fifo.csv", "-o", "@out"}, 1, "'fifo.csv' is not a regular file"},
        {"file of another size", {"import", "short.vlm", "@sheet", "-o", "@out"}, 1, "has 9 bytes"},
        {"export of another size", {"export", "short.vlm"}, 1, "has 9 bytes"},
    };
    const fs::path previous = fs::current_path();
    fs::current_path(m_folder.Path());
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args;
        // Replaces the three placeholders and passes every other argument as it is.
        for (const std::string& arg : c.args)
            args.push_back(arg == "@file"        ? "radio.vlm"
                               : arg == "@sheet" ? "sheet.csv"
                               : arg == "@out"   ? "out.vlm"
                                                 : arg);
        const ProgramRun result = Run(args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        // After each case no output file exists and radio.vlm still holds the original bytes.
        EXPECT_FALSE(fs::exists("out.vlm"));
        EXPECT_EQ(ReadText("radio.vlm"), m_original);
    }
    fs::current_path(previous);
}

}  // namespace
