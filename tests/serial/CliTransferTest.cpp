// velmor-cli upload and download, run as a user runs them, against the radio simulator.

#include "ChildProcess.h"
#include "CommTexts.h"
#include "RadioSimProcess.h"
#include "TransferFixture.h"

#include <fstream>

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class CliTransferTest : public TransferFixture {
protected:
    ProgramRun Run(const std::vector<std::string>& args) const
    {
        return RunToEnd(VELMOR_CLI_PATH, args, FilePath("stdout.txt"), FilePath("stderr.txt"));
    }

    std::vector<std::string> FilesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(FilePath(""))))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(CliTransferTest, UploadWritesTheRadiosImage)
{
    const RadioImage radioImage = RadioImageWith(kProductNumber62B, false, 31);
    std::vector<std::string> options = RadioHolding(radioImage);
    options.push_back("--in-clone-mode");
    RadioSimProcess radio(options);
    ASSERT_TRUE(radio.Started());

    const std::string output = FilePath("uploaded.vlm");
    const ProgramRun run = Run({"upload", "--port", radio.TerminalPath(), "--baud", "19200", "-o", output});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadImage(output), radioImage);
    // Not a terminal: the status and the progress come as plain lines, the result last.
    EXPECT_TRUE(Contains(run.out, "Now uploading\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "100%\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, std::string(CommText::kUploadComplete) + "\n")) << run.out;
}

TEST_F(CliTransferTest, AFailedUploadLeavesNoFile)
{
    std::vector<std::string> options = RadioHolding(RadioImageWith(0x0007, false, 32));
    options.push_back("--in-clone-mode");
    RadioSimProcess radio(options);
    ASSERT_TRUE(radio.Started());

    const ProgramRun run = Run({"upload", "--port", radio.TerminalPath(), "-o", FilePath("uploaded.vlm")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, CommText::kProductNumberMismatch)) << run.err;
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"radio.vlm", "stderr.txt", "stdout.txt"}));
}

// The transfer takes a while: an output that cannot be written is refused before it starts.
TEST_F(CliTransferTest, AnUploadIntoAnUnwritablePlaceIsRefusedBeforeTheTransfer)
{
    std::vector<std::string> options = RadioHolding(RadioImageWith(kProductNumber62A, false, 35));
    options.push_back("--in-clone-mode");
    RadioSimProcess radio(options);
    ASSERT_TRUE(radio.Started());
    std::filesystem::create_directory(FilePath("folder"));
    const struct {
        std::string output;
        std::string message;
    } cases[] = {
        {FilePath("no-such-folder/uploaded.vlm"), "cannot create a file beside"},
        {FilePath("folder"), "is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const ProgramRun run = Run({"upload", "--port", radio.TerminalPath(), "-o", c.output});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
        EXPECT_EQ(run.out, "");  // not one status line: the transfer never began
    }
}

TEST_F(CliTransferTest, VerboseDownloadShowsTheBytesOfAFailure)
{
    const RadioImage document = RadioImageWith(kProductNumber62A, false, 33);
    const std::string file = FilePath("document.vlm");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(document.data()), document.size());
    std::vector<std::string> options = RadioHolding(RadioImageWith(kProductNumber62A, true, 34));
    options.push_back("--in-clone-mode");
    RadioSimProcess radio(options);
    ASSERT_TRUE(radio.Started());

    const ProgramRun run = Run({"-v", "download", "--port", radio.TerminalPath(), file});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, CommText::kProductTypeMismatch)) << run.err;
    EXPECT_TRUE(Contains(run.err, "ブロック受信成功[BLOCK:103]")) << run.err;
    EXPECT_TRUE(Contains(run.err, "[BLOCK:0]受信データ[[BLOCK:0]受信データ2082")) << run.err;
}

TEST_F(CliTransferTest, BadArgumentsAreUsageErrors)
{
    std::ofstream(FilePath("unknown.vlm"), std::ios::binary) << std::string(kRadioImageSize, '\0');
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"upload", "--port", "0", "-o", FilePath("x.vlm")}, "--port must be"},
        {{"upload", "--port", "ttyS0", "-o", FilePath("x.vlm")}, "--port must be"},
        {{"upload", "--port", "1", "--baud", "fast", "-o", FilePath("x.vlm")}, "--baud must be"},
        {{"upload", "--port", "1"}, "-o FILE is required"},
        {{"download", "--port", "1"}, "exactly one settings FILE"},
        {{"download", "--port", "1", "--product", "62C", FilePath("unknown.vlm")}, "--product must be"},
        {{"download", "--port", "1", FilePath("unknown.vlm")}, "give --product"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
    }
}

}  // namespace
