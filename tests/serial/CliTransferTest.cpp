// velmor-cli upload, download and identity, run as a user runs them, against the radio simulator.

#include "ChildProcess.h"
#include "CommTexts.h"
#include "RadioSimProcess.h"
#include "SerialDeviceOpen.h"
#include "StringFormat.h"
#include "TestImages.h"
#include "TestLine.h"
#include "TransferFixture.h"

#include <csignal>
#include <filesystem>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// An empty part is found in any text.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

namespace fs = std::filesystem;

// Each test runs the real velmor-cli as a child process. It writes the images the simulator needs
// and the files it reads into the fixture's folder, and its captured output into that folder too.
class CliTransferTest : public TransferFixture {
protected:
    // The program folder of the runs, so that their backups stay out of the build tree.
    void SetUp() override
    {
        // VELMOR_HOME points at a temporary folder, and every run started by this test inherits
        // it, so default backups land there.
        TransferFixture::SetUp();
        ::setenv("VELMOR_HOME", m_home.Path().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("VELMOR_HOME"); }

    // The default backup folder is "backups" under VELMOR_HOME, as the tests below expect.
    fs::path BackupFolder() const { return m_home / "backups"; }
    // The names come back in directory order, unsorted. Per std::filesystem, iterating a folder
    // that does not exist throws.
    std::vector<std::string> Backups(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // A settings file of the document: the built-in SV62A image with a few settings of its own.
    std::string DocumentFile()
    {
        EditDocument();
        return ImageFile("document.vlm", model.Image());
    }

    ProgramRun Run(const std::vector<std::string>& args) const
    {
        // Standard output and standard error go to two files in the test folder and come back as
        // text in the ProgramRun.
        return RunToEnd(VELMOR_CLI_PATH, args, FilePath("stdout.txt"), FilePath("stderr.txt"));
    }

    TemporaryFolder m_home{"velmor-home"};

    // The names are sorted, so a whole listing can be compared with a sorted literal.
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
    // The radio is an SV62B here, and the uploaded file must match its image byte for byte.
    const RadioImage radioImage = RadioImageWith(kProductNumber62B, false, 31);
    RadioSimProcess radio(RadioHolding(radioImage, {"--in-clone-mode"}));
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
    // Product number 0x0007 belongs to neither product, so the upload stops with exit code 1.
    RadioSimProcess radio(RadioHolding(RadioImageWith(0x0007, false, 32), {"--in-clone-mode"}));
    ASSERT_TRUE(radio.Started());

    const ProgramRun run = Run({"upload", "--port", radio.TerminalPath(), "-o", FilePath("uploaded.vlm")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, CommText::kProductNumberMismatch)) << run.err;
    // Only the simulator's own image and the two capture files remain, so neither the output nor
    // any partial file was left behind.
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"radio.vlm", "stderr.txt", "stdout.txt"}));
}

// The transfer takes a while: an output that cannot be written is refused before it starts.
TEST_F(CliTransferTest, AnUploadIntoAnUnwritablePlaceIsRefusedBeforeTheTransfer)
{
    RadioSimProcess radio(RadioHolding(RadioImageWith(kProductNumber62A, false, 35), {"--in-clone-mode"}));
    ASSERT_TRUE(radio.Started());
    // An existing folder given as the output is the second case.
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
    // The file and the radio differ only in the second argument of RadioImageWith. The download is
    // refused as a product type mismatch.
    const std::string file = ImageFile("document.vlm", RadioImageWith(kProductNumber62A, false, 33));
    RadioSimProcess radio(RadioHolding(RadioImageWith(kProductNumber62A, true, 34), {"--in-clone-mode"}));
    ASSERT_TRUE(radio.Started());

    // With -v, the log lines of the exchanged blocks go to standard error. They are matched here
    // verbatim.
    const ProgramRun run = Run({"-v", "download", "--port", radio.TerminalPath(), file});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, CommText::kProductTypeMismatch)) << run.err;
    EXPECT_TRUE(Contains(run.err, "ブロック受信成功[BLOCK:103]")) << run.err;
    EXPECT_TRUE(Contains(run.err, "[BLOCK:0]受信データ[[BLOCK:0]受信データ2082")) << run.err;
}

// The size check comes first, so text.size() - end.size() cannot wrap around when the text is
// shorter.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The path of the backup that the output names.
std::string BackupNamedIn(const std::string& out)
{
    const std::size_t at = out.find("Backup: ");
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + std::string("Backup: ").size();
    return out.substr(start, out.find('\n', start) - start);
}

TEST_F(CliTransferTest, AnUploadKeepsABackupInTheProgramFolder)
{
    const RadioImage radioImage = RadioImageWith(kProductNumber62B, false, 35);
    RadioSimProcess radio(RadioHolding(radioImage, {"--in-clone-mode"}));
    ASSERT_TRUE(radio.Started());

    const ProgramRun run = Run({"upload", "--port", radio.TerminalPath(), "-o", FilePath("uploaded.vlm")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string backup = BackupNamedIn(run.out);
    EXPECT_EQ(fs::path(backup).parent_path(), BackupFolder()) << run.out;
    // The backup name ends in the product and the direction of the transfer.
    EXPECT_TRUE(EndsWith(backup, "_SV62B_upload.vlm")) << backup;
    EXPECT_EQ(ReadImage(backup), radioImage);
    EXPECT_EQ(Backups(BackupFolder()).size(), 1u);

    // The backup is read-only: an upload told to write over it refuses before the transfer.
    const fs::perms writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    EXPECT_EQ(fs::status(backup).permissions() & writeBits, fs::perms::none);
    const ProgramRun over = Run({"upload", "--port", radio.TerminalPath(), "-o", backup});
    EXPECT_EQ(over.exitCode, 1);
    EXPECT_TRUE(Contains(over.err, "is read-only")) << over.err;
    EXPECT_EQ(ReadImage(backup), radioImage);
}

TEST_F(CliTransferTest, BackupOptionsChooseTheFolderOrNone)
{
    const RadioImage radioImage = RadioImageWith(kProductNumber62A, false, 36);
    const std::string chosen = FilePath("kept");
    // One upload runs with --backup-dir and one with --no-backup, each against a fresh simulator.
    // Neither may create the default folder.
    for (const std::vector<std::string>& backupOptions :
         {std::vector<std::string>{"--backup-dir", chosen}, std::vector<std::string>{"--no-backup"}}) {
        RadioSimProcess radio(RadioHolding(radioImage, {"--in-clone-mode"}));
        ASSERT_TRUE(radio.Started());
        std::vector<std::string> args{"upload", "--port", radio.TerminalPath(), "-o", FilePath("uploaded.vlm")};
        args.insert(args.end(), backupOptions.begin(), backupOptions.end());
        const ProgramRun run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
    EXPECT_EQ(Backups(chosen).size(), 1u);
    EXPECT_FALSE(fs::exists(BackupFolder()));
    // Both options together are a usage error, exit code 2. It comes before port "1" is ever used.
    const ProgramRun both = Run(
        {"upload", "--port", "1", "-o", FilePath("x.vlm"), "--no-backup", "--backup-dir", chosen});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_TRUE(Contains(both.err, "give either --backup-dir or --no-backup")) << both.err;
}

// The radio's settings are kept before the download writes; a download that fails after the radio
// took its first block says so, and where those settings are.
TEST_F(CliTransferTest, ADownloadThatFailsPartWayNamesTheBackupFromBefore)
{
    const std::string document = DocumentFile();
    // The radio's selection flag is taken from the document's image, so the download gets past its
    // checks and then fails when the simulator answers block 1 with a NAK.
    const RadioImage radioImage = RadioImageWith(kProductNumber62A, SelectionFlagOf(model.Image()), 37);
    RadioSimProcess radio(RadioHolding(radioImage, {"--in-clone-mode", "--nak-at", "1"}));
    ASSERT_TRUE(radio.Started());

    const ProgramRun run = Run({"download", "--port", radio.TerminalPath(), document});
    EXPECT_EQ(run.exitCode, 1);
    const std::string backup = BackupNamedIn(run.out);
    // The backup holds the radio's image as it was before the download began.
    EXPECT_TRUE(EndsWith(backup, "_SV62A_before-download.vlm")) << run.out;
    EXPECT_EQ(ReadImage(backup), radioImage);
    EXPECT_TRUE(Contains(run.err,
                         std::string(CommText::kCommunicationError) +
                             "\nThe radio may now hold a partly written image: run Download again. Its "
                             "settings from before are in " +
                             backup + "\n"))
        << run.err;
}

// A backup that cannot be written does not stop the transfer; the failure is told after it.
TEST_F(CliTransferTest, AReadOnlyBackupFolderStillCompletesTheUpload)
{
    fs::create_directory(BackupFolder());
    // The folder can be read and entered but not written into.
    fs::permissions(BackupFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    const RadioImage radioImage = RadioImageWith(kProductNumber62A, false, 38);
    RadioSimProcess radio(RadioHolding(radioImage, {"--in-clone-mode"}));
    ASSERT_TRUE(radio.Started());

    const ProgramRun run = Run({"upload", "--port", radio.TerminalPath(), "-o", FilePath("uploaded.vlm")});
    // Write permission is given back right after the run, so the temporary folder can be removed
    // whatever the checks below find.
    fs::permissions(BackupFolder(), fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadImage(FilePath("uploaded.vlm")), radioImage);
    EXPECT_TRUE(Contains(run.out, CommText::kUploadComplete)) << run.out;
    // Standard error holds this one line and nothing else: the transfer itself reported no error.
    EXPECT_EQ(run.err, "No backup could be written in " + BackupFolder().string() + ": Permission denied\n");
    EXPECT_TRUE(Backups(BackupFolder()).empty());
}

// The radio's settings are never written over without their backup: a download whose backup cannot
// be written stops before its first block, says why and how to download without one.
TEST_F(CliTransferTest, ADownloadWithoutItsBackupWritesNothing)
{
    const std::string document = DocumentFile();
    fs::create_directory(FilePath("read-only"));
    // Two folders that cannot take a backup: one without write permission, and a device file that
    // is not a folder at all.
    fs::permissions(FilePath("read-only"), fs::perms::owner_read | fs::perms::owner_exec);
    const struct {
        std::string folder;
        std::string reason;
    } cases[] = {
        {FilePath("read-only"), "Permission denied"},
        {"/dev/null", "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const RadioImage radioImage = RadioImageWith(kProductNumber62A, SelectionFlagOf(model.Image()), 39);
        // With --save, the simulator writes what it receives to this file. The file's absence
        // afterwards shows that no block reached the radio.
        RadioSimProcess radio(RadioHolding(radioImage, {"--in-clone-mode", "--save", FilePath("written.vlm")}));
        ASSERT_TRUE(radio.Started());

        const ProgramRun run = Run({"download", "--port", radio.TerminalPath(), "--backup-dir", c.folder, document});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err,
                  std::string(CommText::kDownloadStopped) + "\nNo backup could be written in " + c.folder + ": " +
                      c.reason + "\nTo download without a backup, run the command again with --no-backup.\n");
        // The test waits for the simulator to end before it looks for the file it might have
        // written.
        radio.Wait();
        EXPECT_FALSE(fs::exists(FilePath("written.vlm")));
    }
    // Write permission is restored so the temporary folder can be removed.
    fs::permissions(FilePath("read-only"), fs::perms::owner_all);
}

// Ended by a signal while it waits for the radio, the command gives the line back as it found
// it: in its former settings, and no longer in exclusive use.
TEST_F(CliTransferTest, ASignalDuringATransferGivesTheLineBack)
{
    // Each signal gets its own line and its own command.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        TestLine line;  // no radio on it: the command waits to be switched on
        ASSERT_TRUE(line.IsReady());
        // The line starts in canonical mode, so the switch to raw mode checked below is visible.
        const termios before = line.Settings();
        ASSERT_NE(before.c_lflag & ICANON, 0u);
        ChildProcess command(VELMOR_CLI_PATH,
                             {"upload", "--port", line.DevicePath(), "-o", FilePath("uploaded.vlm"), "--no-backup"});
        // Once this prompt has arrived, the command has opened the line and set it up, so the
        // signal lands while it waits.
        ASSERT_EQ(command.FirstLine(), CommText::kSwitchRadioOffOn);
        EXPECT_EQ(line.Settings().c_lflag & ICANON, 0u);  // raw while the transfer runs

        // EndBySignal returns the signal that ended the child, so the command must end by that
        // signal rather than by an ordinary exit.
        EXPECT_EQ(command.EndBySignal(signal), signal);
        const termios after = line.Settings();
        EXPECT_EQ(after.c_lflag, before.c_lflag);
        EXPECT_EQ(after.c_iflag, before.c_iflag);
        EXPECT_EQ(after.c_cflag, before.c_cflag);
        // The output speed must come back as it was, along with the flags above.
        EXPECT_EQ(cfgetospeed(&after), cfgetospeed(&before));
        int error = 0;
        // OpenSerialDevice reports its error number through error, so 0 here means nothing held
        // the device any more.
        const int fd = OpenSerialDevice(line.DevicePath(), error);
        EXPECT_EQ(error, 0);  // not EBUSY: the exclusive use has gone
        if (fd >= 0)
            close(fd);
    }
}

TEST_F(CliTransferTest, BadArgumentsAreUsageErrors)
{
    // Later cases read this file, so it must exist before the loop.
    ImageFile("unknown.vlm", RadioImage{});  // product number 0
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
        {{"download", "--port", "1", FilePath("unknown.vlm")}, "(0x0000) is unknown; name the product with --product"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
    }
}

TEST_F(CliTransferTest, ReadsTheRadiosIdentityAsTextOrJson)
{
    const RadioImage radioImage = RadioWithMmsi("366999999");
    const struct {
        std::vector<std::string> options;
        std::string out;
    } cases[] = {
        {{},
         "MMSI: 366999999 (ship station, MID 366)\nDSC remaining count: 2\n"
         "SAME codes: 006001 006003 000000 000000 000000 000000\n"},
        {{"--json"},
         "{\n  \"mmsi\": \"366999999\",\n  \"mmsiForm\": \"ship station\",\n  \"mid\": 366,\n"
         "  \"remainingCount\": 2,\n  \"sameCodes\": [\"006001\", \"006003\", \"000000\", \"000000\", \"000000\", "
         "\"000000\"]\n}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.empty() ? "text" : "json");
        RadioSimProcess radio(RadioHolding(radioImage, {"--in-clone-mode"}));
        ASSERT_TRUE(radio.Started());
        std::vector<std::string> args{"identity", "--port", radio.TerminalPath()};
        args.insert(args.end(), c.options.begin(), c.options.end());

        const ProgramRun run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const bool json = !c.options.empty();
        // With --json, the transfer's status goes to standard error so that standard output holds
        // only the JSON. In text mode both go to standard output, which is why only its end is
        // compared.
        const std::string& transfer = json ? run.err : run.out;
        // Reading the identity is an upload, and it keeps a backup like one.
        EXPECT_TRUE(Contains(transfer, std::string(CommText::kUploadComplete) + "\nBackup: ")) << transfer;
        EXPECT_TRUE(Contains(transfer, "_SV62A_upload")) << transfer;
        EXPECT_TRUE(json ? run.out == c.out : run.out.ends_with(c.out)) << run.out;
        // The simulator itself must end with code 0.
        EXPECT_EQ(radio.Wait(), 0);
    }
}

// The radio is read and found set: nothing is written, and the command says how to replace it.
TEST_F(CliTransferTest, ARadioWhoseMmsiIsSetTakesNoOtherWithoutReplace)
{
    const std::string saved = FilePath("written.vlm");
    RadioSimProcess radio(RadioHolding(RadioWithMmsi("366999999"), {"--in-clone-mode", "--save", saved}));
    ASSERT_TRUE(radio.Started());

    // Giving a new MMSI without --replace to a radio that already has one ends with exit code 1
    // after the radio was read.
    const ProgramRun run = Run({"identity", "--port", radio.TerminalPath(), "--mmsi", "366123456"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        Contains(run.err, StringFormat(CommText::kMmsiAlreadySet, "366999999") + "\nGive --replace to change it.\n"))
        << run.err;
    radio.Wait();
    // No saved file means the simulator received no download.
    EXPECT_FALSE(fs::exists(saved));
}

// What is wrong with --mmsi or --same is told before the port is opened (the port here does not
// exist, so a transfer would end in "Port Open Error!"); a warned MMSI goes on to the transfer.
TEST_F(CliTransferTest, BadIdentityInputsAreRefusedBeforeTheRadioIsRead)
{
    // No file exists at this path, so any attempt to open the port fails.
    const std::string port = FilePath("no-radio");
    const struct {
        std::vector<std::string> options;
        int exitCode;
        std::string message;
    } cases[] = {
        {{"--mmsi", "36699999"}, 2, "--mmsi: an MMSI is 9 digits, '36699999' is not\n"},
        {{"--mmsi", "36699999x"}, 2, "--mmsi: an MMSI is 9 digits, '36699999x' is not\n"},
        {{"--mmsi", "000000000"}, 2, "--mmsi: 000000000 is no MMSI: it means that none is set\n"},
        {{"--mmsi", "200123456"}, 2, "200 is no MID: MIDs lie between 201 and 775\n"},
        {{"--mmsi", "111366123"}, 2, "has the form SAR aircraft: a hand-held radio does not carry such a number\n"},
        {{"--mmsi", "970123456"}, 2, "has the form AIS-SART"},
        {{"--mmsi", "123456789"}, 2, "no MMSI begins as 123456789 does\n"},
        {{"--replace"}, 2, "--replace goes with --mmsi\n"},
        {{"--same", "006001,006003,000000,000000,000000"}, 2, "--same takes six SAME codes, C1,...,C6, not 5\n"},
        {{"--same", "006001,006003,000000,000000,000000,000000,"}, 2, "not 7\n"},
        {{"--same", "006001,06003,000000,000000,000000,000000"}, 2, "SAME code 2 '06003' is not exactly 6 digits\n"},
        {{"--same", "006001,006003,000000,000000,000000,00000A"}, 2, "SAME code 6 '00000A' is not exactly 6 digits\n"},
        {{"--mmsi", "036612345"}, 1, "warning: 036612345 has the form group call, MID 366"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args{"identity", "--port", port};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProgramRun run = Run(args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
        // Only the warned MMSI case, exit code 1, reaches the port and so meets the open error.
        EXPECT_EQ(Contains(run.err, CommText::kPortOpenError), c.exitCode == 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(fs::exists(BackupFolder()), c.exitCode == 1);  // only a transfer makes the folder
    }
}

// Another radio's file: the whole download runs in real time (about a minute), so it is slow.
TEST_F(CliTransferTest, ADownloadNamesTheMmsiTheRadioKept)
{
    RadioImage document = RadioWithMmsi("366123456");
    const std::string file = ImageFile("other-radio.vlm", document);
    const std::string saved = FilePath("written.vlm");
    RadioSimProcess radio(RadioHolding(RadioWithMmsi("366999999"), {"--in-clone-mode", "--save", saved}));
    ASSERT_TRUE(radio.Started());

    // --no-backup keeps this test to the download and its message.
    const ProgramRun run = Run({"download", "--port", radio.TerminalPath(), "--no-backup", file});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Contains(run.out,
                         std::string(CommText::kDownloadComplete) +
                             "\nThe radio kept its own MMSI 366999999; the file's MMSI 366123456 was not "
                             "written.\n"))
        << run.out;
    ASSERT_EQ(radio.Wait(), 0);
    // The image the radio received keeps the radio's MMSI, not the file's.
    EXPECT_EQ(RadioIdentityOf(ReadImage(saved)).mmsi, "366999999");
}

// Several radios at once over pseudo-terminals in real time: two of one simulator, which writes
// each radio's image to a file of its own, and a third, not switched on, of another.
TEST_F(CliTransferTest, AFleetIsWrittenOverPseudoTerminals)
{
    const std::string file = ImageFile("document.vlm", RadioWithMmsi("366123456"));
    ChildProcess pair(VELMOR_RADIO_SIM,
                      RadioHolding(RadioWithMmsi("366999999"),
                                   {"--in-clone-mode", "--count", "2", "--save", FilePath("written.vlm")}),
                      2);
    // Its power cycle lasts far longer than the run, so this radio never answers. The time limit
    // ends the simulator after 60 seconds.
    RadioSimProcess silent({"--power-cycle-ms", "600000", "--time-limit-s", "60"});
    ASSERT_TRUE(silent.Started());
    // A second terminal path shows that the simulator opened both of its lines.
    ASSERT_NE(pair.Lines()[1], "");

    const ProgramRun run = Run(
        {"download", "--port", pair.Lines()[0], "--port", pair.Lines()[1], "--port", silent.TerminalPath(), file});

    // The whole command ends with code 1 because one radio timed out, even though the other two
    // were written.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    for (const std::string& written : {pair.Lines()[0], pair.Lines()[1]})
        EXPECT_TRUE(Contains(run.out, written + "  SV62A    366999999  Download Complete!  " + BackupFolder().string()))
            << run.out;
    EXPECT_TRUE(Contains(run.out, silent.TerminalPath() + "  -        -          TimeOut!            -\n")) << run.out;
    EXPECT_EQ(pair.Wait(), 0);
    // With --count 2 and --save, the simulator numbers its saved files, one per radio.
    for (const char* written : {"written-1.vlm", "written-2.vlm"})
        EXPECT_EQ(RadioIdentityOf(ReadImage(FilePath(written))).mmsi, "366999999") << written;
    const std::vector<std::string> backups = Backups(BackupFolder());
    EXPECT_EQ(backups.size(), 3u);  // two radios' and the log
    // The fleet log is kept beside the backups.
    EXPECT_NE(std::find(backups.begin(), backups.end(), "fleet-log.csv"), backups.end());
}

}  // namespace
