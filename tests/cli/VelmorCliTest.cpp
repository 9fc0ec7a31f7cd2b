// Runs the built velmor-cli as a user does and checks its files, its output and its exit codes.

#include "ChildProcess.h"
#include "DefaultImages.h"
#include "FileSizeLimit.h"
#include "HATISParams.h"
#include "ImageMap.h"
#include "ImageParams.h"
#include "PdfText.h"
#include "ReportPdfOutput.h"
#include "SettingsReport.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the bytes unchanged. The temporary stream closes at the end of the statement, before the
// program is run.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Copies the image's bytes into a string so it can be compared with the text of a file.
std::string ImageBytes(const RadioImage& image)
{
    return {image.begin(), image.end()};
}

// Each test gets a private directory for its files and the program's output.
class VelmorCliTest : public ::testing::Test {
protected:
    // Every path a test uses lies inside its own temporary folder.
    fs::path PathOf(const std::string& name) const { return m_directory / name; }

    // Runs the program with both streams redirected into files in the test folder, then deletes
    // those files. Tests that count the folder's entries therefore see only the files the command
    // itself made.
    ProgramRun Run(const std::vector<std::string>& args) const
    {
        const fs::path outPath = PathOf("stdout.txt");
        const fs::path errPath = PathOf("stderr.txt");
        ProgramRun result = RunToEnd(VELMOR_CLI_PATH, args, outPath, errPath);
        fs::remove(outPath);
        fs::remove(errPath);
        return result;
    }

    // A fresh folder for each test, so counts of its entries start from zero.
    TemporaryFolder m_directory{"velmor-cli"};
};

TEST_F(VelmorCliTest, DefaultWritesTheBuiltInImageOfTheProduct)
{
    // Each product name is paired with the product type of its built-in image, and the command
    // must write exactly that image.
    for (const auto& [name, productType] : {std::pair{"62A", 4}, std::pair{"62B", 5}}) {
        SCOPED_TRACE(name);
        const fs::path output = PathOf(std::string("default") + name + ".vlm");
        const ProgramRun result = Run({"default", "--product", name, "-o", output.string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(ReadText(output), ImageBytes(*BuiltInDefaultImage(productType)));
        // Exactly one entry, the output, shows that the command left no temporary file. Removing
        // the output keeps the count right for the next product.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_directory.Path()), fs::directory_iterator()), 1);
        fs::remove(output);
    }
}

struct FailureCase {
    const char* name;
    std::vector<std::string> args;  // "@" stands for the case's output file
    int exitCode;
    std::string message;
};

// Exit 2 marks a wrong command line and exit 1 a file that cannot be written. The directory case
// passes '.', so the message quotes the path as typed.
const std::vector<FailureCase> kFailureCases{
    {"UnknownProduct", {"default", "--product", "62C", "-o", "@"}, 2, "--product must be 62A or 62B"},
    {"MissingProduct", {"default", "-o", "@"}, 2, "--product must be 62A or 62B"},
    {"MissingOutput", {"default", "--product", "62A"}, 2, "-o FILE is required"},
    {"UnknownOption", {"default", "--product", "62A", "-o", "@", "--force"}, 2, "unknown option '--force'"},
    {"StrayArgument", {"default", "--product", "62A", "-o", "@", "extra"}, 2, "unexpected argument 'extra'"},
    {"OutputIsADirectory", {"default", "--product", "62A", "-o", "."}, 1, "'.' is not a regular file"},
    {"UnknownCommand", {"frob"}, 2, "unknown command 'frob'"},
    {"NoCommand", {}, 2, "usage: velmor-cli"},
};

// A failing command leaves an existing output file as it was and no temporary file behind.
TEST_F(VelmorCliTest, FailuresAreReportedAndWriteNothing)
{
    const fs::path output = PathOf("keep.vlm");
    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.name);
        // The output is rewritten each round, so every case starts from known contents.
        WriteBytes(output, "previous contents");
        std::vector<std::string> args = c.args;
        // Puts the output path wherever an argument is exactly "@".
        std::replace(args.begin(), args.end(), std::string("@"), output.string());
        const fs::path previous = fs::current_path();
        // Runs inside the test folder so that '.' names it. The old directory is restored before
        // any check, so a failing check cannot leave the process elsewhere.
        fs::current_path(m_directory.Path());
        const ProgramRun result = Run(args);
        fs::current_path(previous);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(ReadText(output), "previous contents");
        // One entry means the command created neither an output nor a temporary file beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_directory.Path()), fs::directory_iterator()), 1);
    }
}

// As the desktop program does: what is not a regular file, or may not be written, is left alone,
// whatever a link in front of it.
TEST_F(VelmorCliTest, OutputThatIsNoWritableRegularFileIsLeftAlone)
{
    // Each case is a path the command must refuse: a fifo, a link to that fifo, a directory, and a
    // file nobody may write.
    ASSERT_EQ(::mkfifo(PathOf("fifo").c_str(), 0600), 0);
    fs::create_symlink(PathOf("fifo"), PathOf("link-to-fifo"));
    fs::create_directory(PathOf("folder"));
    WriteBytes(PathOf("read-only.vlm"), "previous contents");
    // Only read permission is left, so the command must report the file as read-only.
    fs::permissions(PathOf("read-only.vlm"), fs::perms::owner_read | fs::perms::group_read);
    const struct {
        const char* name;
        std::string message;
        fs::file_type type;
    } cases[] = {
        {"fifo", "is not a regular file", fs::file_type::fifo},
        {"link-to-fifo", "is not a regular file", fs::file_type::symlink},
        {"folder", "is not a regular file", fs::file_type::directory},
        {"read-only.vlm", "is read-only", fs::file_type::regular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun result = Run({"default", "--product", "62A", "-o", PathOf(c.name).string()});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // symlink_status does not follow links, so this shows that each path, the link included,
        // kept its own type and was not replaced by a regular file.
        EXPECT_EQ(fs::symlink_status(PathOf(c.name)).type(), c.type);
    }
    // The refused read-only file keeps its old bytes.
    EXPECT_EQ(ReadText(PathOf("read-only.vlm")), "previous contents");
}

TEST_F(VelmorCliTest, OutputKeepsItsModeOwnerAndLink)
{
    const fs::path target = PathOf("target.vlm");
    WriteBytes(target, "previous contents");
    // Mode 0600 must survive the write; the check masks the mode with 07777.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(target, PathOf("link.vlm"));
    // Root may give the file back to its owner; anyone else keeps their own.
    const bool root = ::geteuid() == 0;
    if (root) {
        // The owner and group set here must survive the write through the link.
        ASSERT_EQ(::chown(target.c_str(), 4242, 4343), 0);
    }

    // Writing through the link must replace the target's bytes and leave link.vlm a symlink.
    const ProgramRun result = Run({"default", "--product", "62B", "-o", PathOf("link.vlm").string()});

    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::is_symlink(PathOf("link.vlm")));
    EXPECT_EQ(ReadText(target), ImageBytes(*BuiltInDefaultImage(5)));
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // Only the permission bits are compared, not the file-type bits.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(status.st_uid, root ? 4242u : ::geteuid());
    EXPECT_EQ(status.st_gid, root ? 4343u : ::getegid());
}

// The disk takes 4096 bytes of the new file and then no more.
TEST_F(VelmorCliTest, AFullDiskFailsTheCommandAndKeepsTheOldFile)
{
    const fs::path output = PathOf("keep.vlm");
    WriteBytes(output, "previous contents");
    ProgramRun result;
    {
        // The braces end the limit's scope before the checks below read any file.
        const FileSizeLimit diskFull(4096);
        result = Run({"default", "--product", "62A", "-o", output.string()});
    }
    EXPECT_EQ(result.exitCode, 1);
    // The message names the output and the system's reason the write was refused.
    EXPECT_NE(result.err.find("cannot write '" + output.string() + "': File too large"), std::string::npos)
        << result.err;
    EXPECT_EQ(ReadText(output), "previous contents");
    // The old contents survive and no partial temporary file remains beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_directory.Path()), fs::directory_iterator()), 1);
}

// A fifo without a writer must not block the command (the test has a short time limit).
TEST_F(VelmorCliTest, AFifoIsNoSettingsFileToReadFrom)
{
    const fs::path fifo = PathOf("radio.vlm");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Both commands take a settings file. The download case expects the fifo's message, not one
    // about the port that does not exist, so the file is checked before the port is used.
    const std::vector<std::string> commands[] = {
        {"dump", fifo.string()},
        {"download", "--port", PathOf("no-such-port").string(), fifo.string()},
    };
    for (const std::vector<std::string>& args : commands) {
        SCOPED_TRACE(args.front());
        const ProgramRun result = Run(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find("'" + fifo.string() + "' is not a regular file"), std::string::npos) << result.err;
    }
}

// Output that does not reach standard output fails the command with the reason (here the help,
// which writes nothing else).
TEST_F(VelmorCliTest, StandardOutputThatCannotBeWrittenFailsTheCommand)
{
    // /dev/full fails every write with ENOSPC, so the help text cannot reach standard output, and
    // the error must still reach standard error.
    const ProgramRun run = RunToEnd(VELMOR_CLI_PATH, {"--help"}, "/dev/full", PathOf("stderr.txt").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "velmor-cli: cannot write output: No space left on device\n");
}

struct DumpFailureCase {
    const char* name;
    std::string fileBytes;  // empty: no file at all
    std::vector<std::string> extraArgs;
    int exitCode;
    std::string message;
};

// A settings file must be exactly 13312 bytes, so 13311 and 13313 each miss by one. The last two
// rows give a file of the right size, so the argument error with exit 2 is what gets reported. '@'
// stands for the input path.
const std::vector<DumpFailureCase> kDumpFailureCases{
    {"MissingFile", "", {}, 1, "cannot open '@': No such file or directory"},
    {"ShortFile", std::string(13311, '\0'), {}, 1, "'@' has 13311 bytes; a settings file has exactly 13312 bytes"},
    {"LongFile", std::string(13313, '\0'), {}, 1, "'@' has 13313 bytes"},
    {"BadProduct", std::string(13312, '\0'), {"--product", "62"}, 2, "--product must be 62A or 62B"},
    {"TwoFiles", std::string(13312, '\0'), {"other.vlm"}, 2, "give exactly one settings file"},
};

// dump and report take a settings file apart alike.
TEST_F(VelmorCliTest, DumpAndReportFailuresAreReportedAndPrintNothing)
{
    const fs::path file = PathOf("input.vlm");
    // The same table runs for both commands, and each message is prefixed with the command's name.
    for (const std::string command : {"dump", "report"}) {
        for (const DumpFailureCase& c : kDumpFailureCases) {
            SCOPED_TRACE(command + " " + c.name);
            // Removed first, so the MissingFile case really finds no file left from an earlier
            // case.
            fs::remove(file);
            if (!c.fileBytes.empty())
                WriteBytes(file, c.fileBytes);
            std::vector<std::string> args{command, file.string()};
            args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
            const ProgramRun result = Run(args);
            std::string message = "velmor-cli " + command + ": " + c.message;
            // Only the first '@' is replaced; each message in the table holds at most one.
            if (const auto at = message.find('@'); at != std::string::npos)
                message.replace(at, 1, file.string());
            EXPECT_EQ(result.exitCode, c.exitCode);
            EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
            EXPECT_EQ(result.out, "");
        }
    }
}

struct ProductCase {
    std::uint8_t productNumberLow;
    std::vector<std::string> extraArgs;
    std::string expectedProduct;
};

// Without --product the product number decides; with it, the product it names, whatever the number.
const std::vector<ProductCase> kProductCases{
    {0x09, {}, "62A"},
    {0x0A, {}, "62B"},
    {0x09, {"--product", "62B"}, "62B"},
    {0x07, {"--product", "62B"}, "62B"},
    {0x07, {"--product", "62A"}, "62A"},
};

TEST_F(VelmorCliTest, DumpChoosesTheProduct)
{
    const fs::path file = PathOf("input.vlm");
    for (const ProductCase& c : kProductCases) {
        SCOPED_TRACE(c.expectedProduct + " from 0x" + std::to_string(c.productNumberLow));
        RadioImage image = *BuiltInDefaultImage(4);
        // Only byte 5 differs from the 62A default image, so the decoded product can change only
        // through that byte or through --product.
        image[5] = c.productNumberLow;
        WriteBytes(file, ImageBytes(image));
        std::vector<std::string> args{"dump", file.string()};
        args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
        const ProgramRun result = Run(args);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find("\"product\": \"" + c.expectedProduct + "\""), std::string::npos);
        // Weather is offered only by the SV62A: group enable 4 is the fifth available-group value.
        const std::string values = c.expectedProduct == "62A" ? "[1, 1, 1, 0, 1," : "[1, 1, 1, 0, 0,";
        // The start of the group enable values shows which product the file was decoded as.
        EXPECT_NE(result.out.find("\"values\": " + values), std::string::npos);
    }
}

// The built-in SV62B image carries the product number 0x0007, which is neither product's: a command
// never guesses which product such a file is, it asks for --product.
TEST_F(VelmorCliTest, AFileOfNeitherProductNumberNeedsTheProductNamed)
{
    const std::string b = PathOf("b.vlm").string();
    const std::string a = PathOf("a.vlm").string();
    ASSERT_EQ(Run({"default", "--product", "62B", "-o", b}).exitCode, 0);
    ASSERT_EQ(Run({"default", "--product", "62A", "-o", a}).exitCode, 0);
    const std::string message = "the product number of '" + b +
        "' (0x0007) is unknown; name the product with --product 62A or 62B\n";
    // Every command that reads a settings file checks its product number, in either position of
    // diff, and stops with exit 2 before printing anything.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"dump", b}, {"report", b}, {"diff", a, b}, {"diff", b, a}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ProgramRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "velmor-cli " + args.front() + ": " + message);
        EXPECT_EQ(run.out, "");
    }
    // Naming the product lets the same file decode, and the dump still shows the stored number, 7.
    const ProgramRun named = Run({"dump", b, "--product", "62B"});
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_NE(named.out.find("\"product\": \"62B\",\n  \"productType\": 5,\n  \"productNumber\": 7,"),
              std::string::npos)
        << named.out.substr(0, 200);
    // Exit 1 means the files were compared and found different, instead of refused.
    EXPECT_EQ(Run({"diff", a, b, "--product", "62B"}).exitCode, 1);
}

TEST_F(VelmorCliTest, DumpShowsTheDecodedSettings)
{
    const fs::path file = PathOf("default62A.vlm");
    ASSERT_EQ(Run({"default", "--product", "62A", "-o", file.string()}).exitCode, 0);
    const ProgramRun result = Run({"dump", file.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Lines from different depths of the dump. Each is searched together with its newline so it
    // must end there, and its leading spaces fix how deep it sits.
    const std::vector<std::string> expectedLines{
        R"(  "productNumber": 9,)",
        R"(    "values": [1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 20, 20, 20, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0],)",
        R"(          "displayText": "01",)",
        R"(          "txFrequency": "156.050",)",
        R"(          "rxFrequency": "160.650",)",
        R"(          "power": "Power Up",)",
        R"(          "reportLine": "WX01[162.550MHz]  SKIP")",
        R"(    "code": "0000000000")",
        R"(    "mmsi": "000000000")",
        R"(    "codes": ["000000", "000000", "000000", "000000", "000000", "000000"],)",
    };
    for (const std::string& line : expectedLines)
        EXPECT_NE(result.out.find(line + "\n"), std::string::npos) << line;
    // The output is one JSON object that ends with a newline.
    EXPECT_EQ(result.out.back(), '\n');
    EXPECT_EQ(result.out.front(), '{');
}

TEST_F(VelmorCliTest, VerboseSendsLogLinesToStandardError)
{
    RadioImage image = *BuiltInDefaultImage(4);
    image[0x34] = 0xFF;  // no group enabled: the decode repairs it and says so
    const fs::path file = PathOf("input.vlm");
    WriteBytes(file, ImageBytes(image));
    // The decode's repair is logged only with -v and only on standard error; standard output must
    // be identical either way.
    const ProgramRun quiet = Run({"dump", file.string()});
    const ProgramRun verbose = Run({"-v", "dump", file.string()});
    EXPECT_EQ(quiet.err, "");
    EXPECT_NE(verbose.err.find("[3] 全てのグループがDisableのため、USAをEnableに設定します"), std::string::npos);
    EXPECT_EQ(verbose.out, quiet.out);
}

// The report of a settings file as the desktop program would print it, a form feed between two
// pages; --product decides whether the weather setting and page are there.
TEST_F(VelmorCliTest, ReportPrintsThePagesOfTheSettingsFile)
{
    const fs::path file = PathOf("default62A.vlm");
    WriteBytes(file, ImageBytes(*BuiltInDefaultImage(kProductType62A)));
    // The same 62A image is reported as each product. The 62A report has one more page, so a
    // report of n pages holds n-1 form feeds.
    for (const auto& [productType, name, pageCount] :
         {std::tuple{kProductType62A, "62A", 5}, {kProductType62B, "62B", 4}}) {
        SCOPED_TRACE(name);
        const ProgramRun result = Run({"report", file.string(), "--product", name});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        // The expected text is built in-process with the same decoder and report code, so the test
        // checks that the command passes the file and product through, not the report's layout.
        HImageParams params({.ProductType = productType});
        params.Decode(*BuiltInDefaultImage(kProductType62A));
        EXPECT_EQ(result.out, ReportText(BuildSettingsReport(params.Model(), file.string())));
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\f'), pageCount - 1);
        // The File Name line shows only the base name, inside a field of fixed width.
        EXPECT_NE(result.out.find("\n        File Name      :  default62A.vlm                  \n"), std::string::npos);
    }
}

// The PDF holds the text pages line for line, one sheet each.
TEST_F(VelmorCliTest, ReportWritesTheSamePagesAsAPdfFile)
{
    // PDF output exists only in builds with Qt.
    if (!HasReportPdfOutput())
        GTEST_SKIP() << "built without Qt: no PDF output";
    const fs::path file = PathOf("default62A.vlm");
    const fs::path pdf = PathOf("report.pdf");
    WriteBytes(file, ImageBytes(*BuiltInDefaultImage(kProductType62A)));
    // The plain text report of the same file serves as the reference for the PDF.
    const ProgramRun text = Run({"report", file.string()});
    const ProgramRun result = Run({"report", file.string(), "--pdf", pdf.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(PdfPageCount(pdf.string()), 5);
    EXPECT_EQ(TextPagesOnPaper(PdfFixedText(pdf.string())), TextPagesOnPaper(text.out));
    // Two entries, the input and the PDF, so no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_directory.Path()), fs::directory_iterator()), 2);
}

TEST_F(VelmorCliTest, ReportPdfFailuresWriteNothing)
{
    const fs::path file = PathOf("default62A.vlm");
    WriteBytes(file, ImageBytes(*BuiltInDefaultImage(kProductType62A)));
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    // A missing or empty --pdf value is a usage error with exit 2, whether or not PDF output is
    // built in.
    std::vector<Case> cases{{{"--pdf"}, 2, "option '--pdf' needs a value"}, {{"--pdf", ""}, 2, "--pdf needs the name"}};
    // Which file errors can be reached depends on the build, so the cases differ between builds
    // with and without Qt.
    if (HasReportPdfOutput()) {
        cases.push_back(
            {{"--pdf", m_directory.Path().string()}, 1, "'" + m_directory.Path().string() + "' is not a regular file"});
        cases.push_back({{"--pdf", PathOf("missing/report.pdf").string()}, 1, "cannot create a file beside"});
    } else {
        cases.push_back({{"--pdf", PathOf("report.pdf").string()},
                         1,
                         "this velmor-cli was built without Qt and cannot write PDF files"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args{"report", file.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun result = Run(args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_NE(result.err.find("velmor-cli report: " + c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        // The folder still holds only the input, so no PDF or temporary file was written.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_directory.Path()), fs::directory_iterator()), 1);
    }
}

// Two settings files: the SV62A default, and the same with an ATIS code and a byte of the radio's
// own changed.
class VelmorCliDiffTest : public VelmorCliTest {
protected:
    // The ATIS parameters are read from the copy, their code is set, and they are written back
    // into the same copy. Flipping bit 0 of byte 0x3000 then adds a difference that no setting
    // covers.
    void SetUp() override
    {
        const RadioImage original = *BuiltInDefaultImage(kProductType62A);
        RadioImage changed = original;
        HATISParams atis;
        atis.Decode(changed);
        atis.SetCode("1234500000");
        atis.Encode(changed);
        changed[0x3000] ^= 0x01;
        WriteBytes(PathOf("a.vlm"), ImageBytes(original));
        WriteBytes(PathOf("b.vlm"), ImageBytes(changed));
    }

    std::string A() const { return PathOf("a.vlm").string(); }
    std::string B() const { return PathOf("b.vlm").string(); }
};

TEST_F(VelmorCliDiffTest, ExitsAsDiffDoes)
{
    // Like diff: 0 when the files are the same, 1 when they differ, 2 on trouble, with nothing on
    // standard output in that case.
    const ProgramRun same = Run({"diff", A(), A()});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out, "");

    const ProgramRun different = Run({"diff", A(), B()});
    EXPECT_EQ(different.exitCode, 1) << different.err;
    EXPECT_EQ(different.out, "ATIS Code: 0000000000 → 1234500000\n1 byte that no setting covers differs\n");

    WriteBytes(PathOf("short.vlm"), std::string(100, '\0'));
    // Too few files, a missing or short file, an unknown product and an unknown option are all
    // trouble, so each run gives exit 2.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"diff", A()},
                                                 {"diff", A(), PathOf("missing.vlm").string()},
                                                 {"diff", A(), PathOf("short.vlm").string()},
                                                 {"diff", A(), B(), "--product", "62C"},
                                                 {"diff", A(), B(), "--color"}}) {
        const ProgramRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(args);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
}

TEST_F(VelmorCliDiffTest, JsonListsEveryDifference)
{
    // --json may come before the files. The ATIS code has an empty place, and the flipped byte is
    // counted under uncoveredBytes rather than listed.
    const ProgramRun run = Run({"diff", "--json", A(), B()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out,
              "{\n  \"first\": \"" + A() + "\",\n  \"second\": \"" + B() +
                  "\",\n  \"differences\": [\n    {\n      \"place\": \"\",\n      \"setting\": \"ATIS "
                  "Code\",\n      \"first\": \"0000000000\",\n      \"second\": \"1234500000\",\n      "
                  "\"line\": \"ATIS Code: 0000000000 → 1234500000\"\n    }\n  ],\n  \"uncoveredBytes\": 1\n}\n");
}

// A file name in another encoding than UTF-8 still gives valid JSON.
TEST_F(VelmorCliDiffTest, JsonOfAFileNameThatIsNoUtf8IsValid)
{
    // A lone \xe9 is no valid UTF-8. The name must come out with U+FFFD in its place, and the raw
    // byte must appear nowhere in the output.
    const std::string latin1 = PathOf("caf\xe9.vlm").string();
    fs::copy_file(B(), latin1);
    const ProgramRun run = Run({"diff", "--json", A(), latin1});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.out.find("\"second\": \"" + PathOf("caf").string() + "\\ufffd.vlm\","), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\xe9'), std::string::npos);
}

// Without --product each file is read as the product its number names; with it, both as that one.
TEST_F(VelmorCliDiffTest, TheProductDecidesWhatTheSettingsShow)
{
    // 0x0A in the byte after kProductNumber makes the copy read as 62B by its number. Without
    // --product the two files then decode as different products, and the weather settings show as
    // changed.
    RadioImage asB = *BuiltInDefaultImage(kProductType62A);
    asB[ImageMap::kProductNumber + 1] = 0x0A;
    WriteBytes(PathOf("b62.vlm"), ImageBytes(asB));

    const ProgramRun own = Run({"diff", A(), PathOf("b62.vlm").string()});
    EXPECT_EQ(own.exitCode, 1);
    EXPECT_TRUE(own.out.find("Available CH Group Setup · WX CH: ON → OFF\n") != std::string::npos) << own.out;
    EXPECT_TRUE(own.out.find("WX01 · Enable: ON → OFF\n") != std::string::npos) << own.out;

    // Read as 62A, both files decode alike, and the changed byte counts as one that no setting
    // covers.
    const ProgramRun forced = Run({"diff", A(), PathOf("b62.vlm").string(), "--product", "62A"});
    EXPECT_EQ(forced.exitCode, 1);
    EXPECT_EQ(forced.out, "1 byte that no setting covers differs\n");
}

}  // namespace
