/*
 * Runs uploads and downloads against the simulated radio through TransferFixture. Each test checks
 * the result code, the request's message, the document and what the observer recorded.
 * Parameterized suites repeat a check on the in-memory line and on a pseudo-terminal to the
 * simulator process. The failure cases come from one table: all of them run in memory, and two
 * picked by name also run on the pseudo-terminal. Other tests cover ports that fail to open or are
 * refused, a device locked through a second descriptor, the port type remembered per device, and
 * downloads that must write nothing.
 */
#include "CommTexts.h"
#include "FakePortTree.h"
#include "InMemoryRadio.h"
#include "RadioSimProcess.h"
#include "TestLine.h"
#include "TransferFixture.h"

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <numeric>
#include <string_view>
#include <sys/file.h>
#include <tuple>
#include <unistd.h>

namespace {

using Strings = std::vector<std::string>;

// Both ends are included, so Positions(1, 103) gives the 103 values 1 to 103 and Positions(1, 0)
// is empty. last must not be below first - 1.
std::vector<int> Positions(int first, int last)
{
    std::vector<int> positions(static_cast<std::size_t>(last - first + 1));
    std::iota(positions.begin(), positions.end(), first);
    return positions;
}

// The flows against the simulator's radio in memory. The tests that name a line run over a
// pseudo-terminal against the simulator's process as well, in real time.
using TransferTest = TransferFixture;

// Takes the Line as its parameter, so a single test body runs on both lines.
class TransferOnEachLineTest : public TransferFixture, public ::testing::WithParamInterface<Line> {};

TEST_P(TransferOnEachLineTest, AnUploadFromARadioInCloneModeTakesItsImage)
{
    // A 62B image with its selection flag set, against the fixture's 62A document: the upload has
    // to take the radio's product type, as uploadedProducts shows.
    const RadioImage radioImage = RadioImageWith(kProductNumber62B, true, 2);
    const auto radio = StartRadio(GetParam(), RadioHolding(radioImage, {"--in-clone-mode"}));

    EXPECT_EQ(RunAgainst(*radio), 0);
    EXPECT_EQ(request.m_message.English(), CommText::kUploadComplete);
    EXPECT_EQ(model.Image(), radioImage);
    EXPECT_EQ(observer.uploadedProducts, std::vector<int>{kProductType62B});
    EXPECT_EQ(observer.statuses, Strings{CommText::kNowUploading});
    // One range covers blocks 0 to 104, while only positions 1 to 103 are reported.
    EXPECT_EQ(observer.ranges, (std::vector<std::pair<int, int>>{{0, 104}}));
    EXPECT_EQ(observer.positions, Positions(1, 103));  // block 0 came with the probe
    EXPECT_EQ(radio->Wait(), 0);
}

// LineName prints each Line through PrintTo, so the test names end in InMemory or PseudoTerminal.
INSTANTIATE_TEST_SUITE_P(Lines, TransferOnEachLineTest, ::testing::Values(Line::InMemory, Line::PseudoTerminal),
                         LineName);

TEST_F(TransferTest, AnUploadWaitsForThePowerCycleAndIgnoresAStrayByte)
{
    const RadioImage radioImage = RadioImageWith(kProductNumber62A, false, 3);
    // Without --in-clone-mode the flow first asks for a power cycle, as the two statuses show.
    // Because no block came with a probe, positions then run over all 104 values from 0 to 103.
    const auto radio = StartRadio(Line::InMemory, RadioHolding(radioImage, {"--garbage-before-check"}));

    EXPECT_EQ(RunAgainst(*radio), 0);
    EXPECT_EQ(request.m_message.English(), CommText::kUploadComplete);
    EXPECT_EQ(model.Image(), radioImage);
    EXPECT_EQ(observer.uploadedProducts, std::vector<int>{kProductType62A});
    EXPECT_EQ(observer.statuses, (Strings{CommText::kSwitchRadioOffOn, CommText::kNowUploading}));
    EXPECT_EQ(observer.positions, Positions(0, 103));
    EXPECT_EQ(radio->Wait(), 0);
}

// The last three fields keep their defaults for cases that read no radio image, store no block and
// send no block frame.
struct FailureCase {
    const char* name;
    int event;
    Strings radioOptions;
    const char* message;
    std::size_t radioImagesRead = 0;  // a download hands the radio's image over once it is accepted
    int writtenBlocks = 0;            // blocks the radio acknowledged before the failure
    bool partlyWritten = false;       // a block frame went out: the radio may have stored it
};

// gtest finds this PrintTo by argument lookup, so a failing case is printed by its name.
void PrintTo(const FailureCase& failure, std::ostream* out)
{
    *out << failure.name;
}

class TransferFailureTest : public TransferFixture,
                            public ::testing::WithParamInterface<std::tuple<Line, FailureCase>> {};

// Every failure leaves its message, closes the port (RunAgainst checks) and keeps the document.
TEST_P(TransferFailureTest, EndsWithItsMessage)
{
    const auto& [line, c] = GetParam();
    request.m_nEvent = c.event;
    // A copy taken before the run, to show that the failed transfer leaves the document as it was.
    const RadioImage document = model.Image();
    const auto radio = StartRadio(line, RadioHolding(RadioImageWith(kProductNumber62A, false, 4), c.radioOptions));

    EXPECT_EQ(RunAgainst(*radio), 1);
    EXPECT_EQ(request.m_message.English(), c.message);
    EXPECT_EQ(model.Image(), document);
    EXPECT_TRUE(observer.uploadedProducts.empty());
    EXPECT_EQ(observer.radioImagesRead.size(), c.radioImagesRead);
    EXPECT_EQ(request.m_nWrittenBlocks, c.writtenBlocks);
    EXPECT_EQ(request.RadioMayBePartlyWritten(1), c.partlyWritten);
}

// In the download cases, --nak-at 1 lets block 0 be acknowledged, giving one written block.
// --silent-at 0 gets no acknowledgement at all, giving zero. In both, a block frame went out and
// the radio's image was handed over once.
const std::vector<FailureCase> kFailureCases{
    FailureCase{"UploadBadChecksum",
                kCommEventUpload,
                {"--in-clone-mode", "--bad-checksum-at", "5"},
                CommText::kCommunicationError},
    FailureCase{"UploadWrongBlock",
                kCommEventUpload,
                {"--in-clone-mode", "--wrong-block-at", "7"},
                CommText::kCommunicationError},
    FailureCase{"UploadBadChecksumOfTheProbe",
                kCommEventUpload,
                {"--in-clone-mode", "--bad-checksum-at", "0"},
                CommText::kSwitchRadioOn},
    FailureCase{"UploadUnknownProduct",
                kCommEventUpload,
                {"--in-clone-mode", "--product-number", "0007"},
                CommText::kProductNumberMismatch},
    FailureCase{"UploadWithoutEcho", kCommEventUpload, {"--no-echo"}, CommText::kCommunicationError},
    FailureCase{"DownloadOtherProduct",
                kCommEventDownload,
                {"--in-clone-mode", "--product-number", "000A"},
                CommText::kProductNumberMismatch},
    FailureCase{"DownloadOtherSelectionFlag",
                kCommEventDownload,
                {"--in-clone-mode", "--selection-flag", "1"},
                CommText::kProductTypeMismatch},
    FailureCase{"DownloadOtherProductAndFlag",
                kCommEventDownload,
                {"--in-clone-mode", "--product-number", "000A", "--selection-flag", "1"},
                CommText::kProductNumberMismatch},
    FailureCase{"DownloadBadChecksum",
                kCommEventDownload,
                {"--in-clone-mode", "--bad-checksum-at", "50"},
                CommText::kCommunicationError},
    FailureCase{"DownloadNakForABlock",
                kCommEventDownload,
                {"--in-clone-mode", "--nak-at", "1"},
                CommText::kCommunicationError,
                1,
                1,
                true},
    FailureCase{"DownloadNoAckForABlock",
                kCommEventDownload,
                {"--in-clone-mode", "--silent-at", "0"},
                CommText::kCommunicationError,
                1,
                0,
                true},
};

// Cases keep the table's order, not the order of names. A name missing from the table is dropped
// without notice, so a misspelling quietly shrinks the suite.
std::vector<FailureCase> FailureCasesNamed(std::initializer_list<std::string_view> names)
{
    std::vector<FailureCase> cases;
    for (const FailureCase& c : kFailureCases)
        if (std::find(names.begin(), names.end(), c.name) != names.end())
            cases.push_back(c);
    return cases;
}

// Test names come from the case names, which therefore have to be unique and valid in a test name.
std::string FailureName(const ::testing::TestParamInfo<std::tuple<Line, FailureCase>>& info)
{
    return std::get<FailureCase>(info.param).name;
}

// The two instantiation prefixes keep the same case names on the two lines apart.
INSTANTIATE_TEST_SUITE_P(InMemory, TransferFailureTest,
                         ::testing::Combine(::testing::Values(Line::InMemory), ::testing::ValuesIn(kFailureCases)),
                         FailureName);
// A fault of an upload, and a download that writes blocks before its fault.
INSTANTIATE_TEST_SUITE_P(PseudoTerminal, TransferFailureTest,
                         ::testing::Combine(::testing::Values(Line::PseudoTerminal),
                                            ::testing::ValuesIn(FailureCasesNamed({"UploadBadChecksum",
                                                                                   "DownloadNakForABlock"}))),
                         FailureName);

// The message keeps its first line and names the device and its problem on the second.
TEST_F(TransferTest, APortThatDoesNotOpenFailsEitherFlow)
{
    // One path that does not exist in the test's folder, and one device that exists but is not a
    // serial port.
    const struct {
        std::string device;
        std::string secondLine;
    } devices[] = {
        {FilePath("no-such-tty"), FilePath("no-such-tty") + ": no such device"},
        {"/dev/null", "/dev/null: not a serial port"},
    };
    for (const auto& device : devices) {
        for (const int event : {kCommEventUpload, kCommEventDownload, kCommEventIdentity}) {
            request.m_nEvent = event;
            // Points the request's own port number at the device under test.
            request.m_clPortMap.Assign(request.m_dwPortNumber, device.device);
            HTarnCommunication flows(observer, model);
            EXPECT_EQ(flows.RunEvent(request), 1);
            EXPECT_EQ(request.m_message.English(), std::string(CommText::kPortOpenError) + "\n" + device.secondLine);
            EXPECT_FALSE(flows.IsOpen());
        }
    }
}

// A transfer lets in only what the port list would offer: the line to a radio that would answer
// at once is refused before a byte goes out when its device is a console, whatever its name, or
// another program holds it.
TEST_F(TransferTest, AConsoleOrAPortHeldByAnotherProgramIsRefusedBeforeAByteIsSent)
{
    // The in-memory line's device takes its device numbers, console and holders from the
    // FakePortTree that each case fills in, so every refusal is triggered by those facts rather
    // than by the name.
    const std::string device = InMemoryLine::kDevicePath;
    const struct {
        const char* name;
        std::function<void(FakePortTree&)> facts;
        std::string secondLine;
    } cases[] = {
        {"system console", [&](FakePortTree& tree) { tree.SetDeviceNumber(device, 5, 1); },
         device + ": the system console"},
        {"virtual terminal", [&](FakePortTree& tree) { tree.SetDeviceNumber(device, 4, 1); },
         device + ": the system console"},
        {"kernel console",
         [&](FakePortTree& tree) {
             tree.AddUart("ttyS0");  // 4:64
             tree.SetConsole("ttyS0");
             tree.SetDeviceNumber(device, 4, 64);
         },
         device + ": the system console"},
        {"held by cat",
         [&](FakePortTree& tree) {
             // The holder's number and name are the ones the expected message quotes.
             tree.SetDeviceNumber(device, 188, 0);
             tree.AddHolder(4242, "cat", device);
         },
         device + ": busy, cat (PID 4242) holds it; close that program and try again"},
    };
    for (const auto& c : cases) {
        for (const int event : {kCommEventUpload, kCommEventDownload}) {
            SCOPED_TRACE(std::string(c.name) + (event == kCommEventUpload ? " upload" : " download"));
            FakePortTree tree;
            c.facts(tree);
            // A fresh radio for each case and event, so one refusal leaves nothing behind for the
            // next.
            const auto radio = std::make_unique<InMemoryRadio>(
                RadioHolding(RadioImageWith(kProductNumber62A, false, 7), {"--in-clone-mode"}));
            radio->Line().UsePorts(tree);
            // The observer is reset so earlier iterations' statuses and images don't count, and is
            // pointed at the document again.
            observer = RecordingObserver{};
            observer.document = &model.Image();
            const RadioImage document = model.Image();
            request.m_nEvent = event;

            EXPECT_EQ(RunAgainst(*radio), 1);
            EXPECT_EQ(request.m_message.English(), std::string(CommText::kPortOpenError) + "\n" + c.secondLine);
            EXPECT_TRUE(observer.statuses.empty());
            EXPECT_TRUE(observer.radioImagesRead.empty());
            EXPECT_EQ(model.Image(), document);
        }
    }
}

// The terminal's exclusive mode lets root through; the lock on the device holds for everyone, so
// two transfers run as root never share one line.
TEST_F(TransferTest, ALineLockedByAnotherProgramFailsToOpenAsBusy)
{
    TestLine line;
    ASSERT_TRUE(line.IsReady());
    // A second descriptor plays the other program, and its exclusive non-blocking lock must be
    // granted before the transfer tries the line.
    const int other = open(line.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    request.m_nEvent = kCommEventUpload;
    request.m_clPortMap.Assign(request.m_dwPortNumber, line.DevicePath());
    HTarnCommunication flows(observer, model);

    // Runs the upload directly, with no radio attached, so it can fail only while opening the
    // port.
    EXPECT_EQ(flows.OnUploadEvent(request), 1);

    const std::string expected = std::string(CommText::kPortOpenError) + "\n" + line.DevicePath() +
        ": busy, another program holds it";
    // Only the start of the message is compared, so anything the message adds after it is allowed.
    EXPECT_EQ(request.m_message.English().substr(0, expected.size()), expected);
    close(other);
}

// A port map entry that named a file once does not spoil the next transfer on a good port.
TEST_F(TransferTest, ADeviceRefusedOnceDoesNotSpoilTheNextPort)
{
    HPortMap typo;
    // The first upload fails on /dev/null and leaves kPortTypeOther remembered, which the ASSERT
    // confirms.
    typo.Assign(1, "/dev/null");
    PrepareCommRequest(request, kCommEventUpload, 1, typo, 9600, workImage, model.Image());
    HTarnCommunication flows(observer, model);
    ASSERT_EQ(flows.OnUploadEvent(request), 1);
    ASSERT_EQ(RememberedPortType(), kPortTypeOther);

    const RadioImage radioImage = RadioImageWith(kProductNumber62A, false, 6);
    RadioSimProcess radio(RadioHolding(radioImage, {"--in-clone-mode"}));
    ASSERT_TRUE(radio.Started());
    HPortMap corrected;
    // The same port number now names the simulator's terminal. The upload completing shows that
    // the type remembered for /dev/null did not carry over to it.
    corrected.Assign(1, radio.TerminalPath());
    PrepareCommRequest(request, kCommEventUpload, 1, corrected, 9600, workImage, model.Image());
    EXPECT_EQ(RunAgainst(radio), 0);
    EXPECT_EQ(request.m_message.English(), CommText::kUploadComplete);
    EXPECT_EQ(model.Image(), radioImage);
}

// The type found on a device stays with that device; a request for another one starts afresh.
TEST_F(TransferTest, ARequestTakesTheTypeRememberedForItsDevice)
{
    // A type is remembered for /dev/null only. Requests for that device keep it on any port
    // number, and requests for another device get kPortTypeRs232.
    RememberPortType(kPortTypeOther, "/dev/null");
    const struct {
        const char* change;
        std::uint32_t portNumber;
        const char* device;
        int portType;
    } cases[] = {
        {"unchanged", 1, "/dev/null", kPortTypeOther},
        {"another port number, the same device", 2, "/dev/null", kPortTypeOther},
        {"the entry names another device", 1, "/dev/pts/99", kPortTypeRs232},
        {"another port", 2, "/dev/pts/99", kPortTypeRs232},
    };
    for (const auto& c : cases) {
        HPortMap portMap;
        portMap.Assign(c.portNumber, c.device);
        HCommRequest next;
        PrepareCommRequest(next, kCommEventUpload, c.portNumber, portMap, 9600, workImage, model.Image());
        EXPECT_EQ(next.m_nPortType, c.portType) << c.change;
    }
}

// Without the radio's image kept (its backup could not be written) a download writes nothing.
TEST_F(TransferTest, ADownloadWhoseRadioImageCannotBeKeptWritesNothing)
{
    request.m_nEvent = kCommEventDownload;
    // The observer declines to keep the radio's image, so the download has to stop after reading
    // it.
    observer.keepsRadioImage = false;
    const RadioImage radioImage = RadioImageWith(kProductNumber62A, false, 8);
    const auto radio = StartRadio(Line::InMemory,
                                  RadioHolding(radioImage, {"--in-clone-mode", "--save", FilePath("saved.vlm")}));

    EXPECT_EQ(RunAgainst(*radio), 1);
    EXPECT_EQ(request.m_message.English(), CommText::kDownloadStopped);
    EXPECT_EQ(observer.radioImagesRead, std::vector<RadioImage>{radioImage});
    EXPECT_EQ(observer.positions, Positions(1, 103));  // the read phase only
    EXPECT_FALSE(request.RadioMayBePartlyWritten(1));
    radio->Wait();
    // The test takes the absence of the simulator's --save file as the sign that nothing was
    // written to the radio.
    EXPECT_FALSE(std::filesystem::exists(FilePath("saved.vlm")));
}

// The cable is pulled between the read and the mode change.
class CablePulledBeforeModeChange : public HTarnCommunication {
public:
    using HTarnCommunication::HTarnCommunication;
    // Closing first makes sending the mode change fail, as a pulled cable would.
    bool ChangeCloneMode(HCommRequest& request) override
    {
        Close();
        return HTarnCommunication::ChangeCloneMode(request);
    }
};

TEST_F(TransferTest, ADownloadWhoseModeChangeCannotBeSentWritesNothing)
{
    request.m_nEvent = kCommEventDownload;
    const auto radio = StartRadio(Line::InMemory,
                                  RadioHolding(RadioImageWith(kProductNumber62A, false, 5),
                                               {"--in-clone-mode", "--save", FilePath("saved.vlm")}));
    ASSERT_TRUE(radio->Started());

    CablePulledBeforeModeChange flows(observer, model);
    // The radio is attached by hand because RunAgainst would build a plain HTarnCommunication
    // instead of this subclass.
    radio->Attach(flows, request);
    EXPECT_EQ(flows.OnDownloadEvent(request), 1);
    EXPECT_EQ(request.m_message.English(), CommText::kCommunicationError);
    EXPECT_EQ(observer.positions, Positions(1, 103));  // the read phase only
    radio->Wait();
    EXPECT_FALSE(std::filesystem::exists(FilePath("saved.vlm")));
}

}  // namespace
