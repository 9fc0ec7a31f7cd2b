/*
 * Drives velmor-radio-sim over its pseudo-terminals the way the program would, checking the clone
 * protocol byte by byte: uploads that wait for the power cycle, writes that are saved, several
 * radios at once, injected faults and refused options. Each test starts the simulator through
 * SimRun or ChildProcess and opens its terminal raw. Afterwards it checks the exit status, which
 * the tests expect to be 0 for a completed session, 1 for a failed one and 2 for refused
 * arguments. Frames are built here by the test's own code, not by the tool's.
 */
#include "SimHarness.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// 104 blocks of 128 bytes make a 13312-byte image.
constexpr std::size_t kBlocks = 104;
constexpr std::size_t kBlockSize = 128;
constexpr std::uint8_t kPowerOn = 0x20, kCheck = 0x50, kModeChange = 0x60, kSend = 0x70;
constexpr std::uint8_t kAck = 0x06, kNak = 0x15;

// Every block different, so that a frame with the wrong block's data shows.
Bytes PatternImage(std::uint16_t productNumber)
{
    Bytes image(kBlocks * kBlockSize);
    // Adding the block index makes the same offset differ between blocks: byte 0 is 0 in block 0,
    // and (128 * 7 + 1) mod 256 = 129 in block 1.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + i / kBlockSize);
    // Bytes 4 and 5 hold the product number high byte first, so 0x000A gives 0x00, 0x0A.
    image[4] = static_cast<std::uint8_t>(productNumber >> 8);
    image[5] = static_cast<std::uint8_t>(productNumber);
    return image;
}

std::uint8_t SumOfFirst131(const Bytes& frame)
{
    // The sum is taken in unsigned and cut to a byte, which makes it modulo 256 over the header,
    // length, block number and data.
    return static_cast<std::uint8_t>(std::accumulate(frame.begin(), frame.begin() + 131, 0u));
}

// 0x20, 0x82, block number, the block's 128 bytes, sum of the 131 bytes before it.
Bytes Frame(const Bytes& image, std::size_t block)
{
    Bytes frame;
    frame.reserve(132);
    frame.push_back(kPowerOn);
    frame.push_back(0x82);
    frame.push_back(static_cast<std::uint8_t>(block));
    // The block's data starts at block * 128, so block 103 takes the image's last 128 bytes.
    const auto data = image.begin() + static_cast<std::ptrdiff_t>(block * kBlockSize);
    frame.insert(frame.end(), data, data + kBlockSize);
    frame.push_back(SumOfFirst131(frame));
    return frame;
}

class RadioSimTest : public ::testing::Test {
protected:
    std::string WriteImage(const Bytes& image, const std::string& name = "radio.vlm")
    {
        const fs::path path = m_directory / name;
        // The stream is a temporary, so the file is flushed and closed before its path is handed
        // to the simulator.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        return path.string();
    }
    fs::path SavePath() const { return m_directory / "saved.vlm"; }

    // Reads blocks first..last-1 as the program does, checking each frame and acknowledging it.
    static void ReadBlocks(const SimRun& sim, const Bytes& image, std::size_t first, std::size_t last)
    {
        // An ASSERT here returns only from this helper, so the calling test goes on after a
        // failure; gtest still records it.
        for (std::size_t block = first; block < last; ++block) {
            ASSERT_EQ(sim.Receive(132), Frame(image, block)) << "block " << block;
            ASSERT_EQ(sim.SendAndReadEcho({kAck}), Bytes{kAck}) << "block " << block;
        }
    }

    // Each test gets a folder of its own, and its images and saved files are removed with it.
    TemporaryFolder m_directory{"velmor-sim"};
};

TEST_F(RadioSimTest, UploadWaitsForPowerCycleThenSendsEachBlockOnlyAfterTheAck)
{
    const Bytes image = PatternImage(0x000A);
    // The 100 ms power-cycle delay keeps the wait short, and the garbage option puts one stray
    // byte before Check.
    SimRun sim({"--image", WriteImage(image), "--power-cycle-ms", "100", "--garbage-before-check"});
    ASSERT_TRUE(sim.Started());

    EXPECT_EQ(sim.SendAndReadEcho({kSend}), Bytes{kSend});  // the probe of a radio in normal mode
    // Once the probe has been heard and the line has stayed quiet for the delay, the radio sends
    // the stray byte and then Check.
    const Bytes powerUp = sim.Receive(2);
    ASSERT_EQ(powerUp.size(), 2u);
    EXPECT_NE(powerUp[0], kCheck);  // the stray byte first
    EXPECT_EQ(powerUp[1], kCheck);
    EXPECT_EQ(sim.SendAndReadEcho({kPowerOn}), Bytes{kPowerOn});
    EXPECT_EQ(sim.SendAndReadEcho({kSend}), Bytes{kSend});

    // Block 0 comes only after Power On and a second Send. The 300 ms quiet read then shows that
    // block 1 waits for the ACK.
    ASSERT_EQ(sim.Receive(132), Frame(image, 0));
    EXPECT_TRUE(sim.Receive(1, 300ms).empty()) << "block 1 came before block 0 was acknowledged";
    ASSERT_EQ(sim.SendAndReadEcho({kAck}), Bytes{kAck});
    ReadBlocks(sim, image, 1, kBlocks);
    // 0: the upload of all 104 blocks completed.
    EXPECT_EQ(sim.CloseAndWait(), 0);
}

TEST_F(RadioSimTest, InCloneModeAnswersTheProbeWithBlockZero)
{
    SimRun sim({"--image", WriteImage(Bytes(kBlocks * kBlockSize, 0)), "--in-clone-mode"});
    ASSERT_TRUE(sim.Started());
    EXPECT_EQ(sim.SendAndReadEcho({kSend}), Bytes{kSend});
    // Header 0x20 plus length 0x82 is 0xA2, and the zero block number and zero data add nothing.
    Bytes expected{0x20, 0x82, 0x00};
    expected.resize(131, 0x00);
    expected.push_back(0xA2);  // the known checksum of block 0 of an all-zero image
    EXPECT_EQ(sim.Receive(132), expected);
    EXPECT_EQ(sim.CloseAndWait(), 1) << "closing in the middle of an upload is a failed session";
}

TEST_F(RadioSimTest, BlankRadioWithoutEchoSendsOverriddenIdentity)
{
    // Without --image, the test expects a radio made of 0xFF bytes, with product number 0009 in
    // bytes 4 and 5 and byte 7 at 0x7F under --selection-flag 0. With --no-echo it uses Send
    // rather than SendAndReadEcho.
    SimRun sim({"--in-clone-mode", "--no-echo", "--product-number", "0009", "--selection-flag", "0"});
    ASSERT_TRUE(sim.Started());
    sim.Send({kSend});
    Bytes image(kBlocks * kBlockSize, 0xFF);
    image[4] = 0x00;
    image[5] = 0x09;
    image[7] = 0x7F;
    EXPECT_EQ(sim.Receive(132), Frame(image, 0)) << "no echo may come before the frame";
}

TEST_F(RadioSimTest, WriteSessionAcknowledgesEveryBlockAndSavesTheImage)
{
    // Mode Change starts the write. Each frame is echoed and answered with ACK, and the saved file
    // must equal the written image byte for byte.
    SimRun sim({"--in-clone-mode", "--save", SavePath().string()});
    ASSERT_TRUE(sim.Started());
    ASSERT_EQ(sim.SendAndReadEcho({kModeChange}), Bytes{kModeChange});
    const Bytes written = PatternImage(0x0009);
    for (std::size_t block = 0; block < kBlocks; ++block) {
        const Bytes frame = Frame(written, block);
        ASSERT_EQ(sim.SendAndReadEcho(frame), frame) << "block " << block;
        ASSERT_EQ(sim.Receive(1), Bytes{kAck}) << "block " << block;
    }
    EXPECT_EQ(sim.CloseAndWait(), 0);
    std::ifstream saved(SavePath(), std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(saved), {}), written);
}

// Radios played at once each have a terminal and a session of their own: one is written whole and
// saves under its own number while the other is read.
TEST_F(RadioSimTest, ACountOfRadiosServesEachOnATerminalOfItsOwn)
{
    const Bytes image = PatternImage(0x0009);
    ChildProcess sim(SimulatorPath(),
                     {"--image", WriteImage(image), "--in-clone-mode", "--count", "2", "--save", SavePath().string()},
                     2);
    // With --count 2, the test takes one terminal path per radio from the simulator's first two
    // printed lines.
    const std::vector<std::string>& paths = sim.Lines();
    ASSERT_NE(paths[0], "");
    ASSERT_NE(paths[1], "");
    ASSERT_NE(paths[0], paths[1]);
    // One terminal takes a full write while the other reads blocks 0 to 9 in between, so the two
    // sessions interleave.
    const SimTerminal written(paths[0]);
    SimTerminal read(paths[1]);

    ASSERT_EQ(written.SendAndReadEcho({kModeChange}), Bytes{kModeChange});
    ASSERT_EQ(read.SendAndReadEcho({kSend}), Bytes{kSend});
    const Bytes newImage = PatternImage(0x000A);
    for (std::size_t block = 0; block < kBlocks; ++block) {
        const Bytes frame = Frame(newImage, block);
        ASSERT_EQ(written.SendAndReadEcho(frame), frame) << "block " << block;
        ASSERT_EQ(written.Receive(1), Bytes{kAck}) << "block " << block;
        if (block < 10) {
            ASSERT_EQ(read.Receive(132), Frame(image, block)) << "block " << block;
            ASSERT_EQ(read.SendAndReadEcho({kAck}), Bytes{kAck});
        }
    }
    read.Close();  // in the middle of its upload: a failed session

    // The test expects status 1 because the closed upload failed, even though the write on the
    // other terminal completed.
    EXPECT_EQ(sim.Wait(), 1);
    // Under --save saved.vlm, the first radio's image is expected in saved-1.vlm, and the failed
    // second radio must leave no saved-2.vlm.
    std::ifstream saved(m_directory / "saved-1.vlm", std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(saved), {}), newImage);
    EXPECT_FALSE(fs::exists(m_directory / "saved-2.vlm"));
}

TEST_F(RadioSimTest, UploadFaultsSpoilOnlyTheNamedFrame)
{
    struct Case {
        const char* option;
        std::size_t block;
        bool checksumMatches;
        std::uint8_t blockNumberSent;
    };
    // wrong-block-at 2 expects block 2's data numbered 3 with a checksum that still matches.
    // bad-checksum-at 5 expects the right number with a checksum that does not match.
    const Case cases[] = {
        {"--bad-checksum-at", 5, false, 5},
        {"--wrong-block-at", 2, true, 3},
    };
    const Bytes image = PatternImage(0x0009);
    const std::string imagePath = WriteImage(image);
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.option);
        SimRun sim({"--image", imagePath, "--in-clone-mode", fault.option, std::to_string(fault.block)});
        ASSERT_TRUE(sim.Started());
        sim.SendAndReadEcho({kSend});
        // The blocks before the faulty one must arrive intact and be acknowledged.
        ReadBlocks(sim, image, 0, fault.block);
        const Bytes frame = sim.Receive(132);
        ASSERT_EQ(frame.size(), 132u);
        EXPECT_EQ(frame[2], fault.blockNumberSent);
        EXPECT_EQ(frame[131] == SumOfFirst131(frame), fault.checksumMatches);
        // Bytes 3 to 130, the data, must be those of the right block whatever the fault.
        EXPECT_TRUE(std::equal(frame.begin() + 3, frame.begin() + 131, Frame(image, fault.block).begin() + 3));
        // After the NAK the radio must fall silent, and the session must end as failed.
        EXPECT_EQ(sim.SendAndReadEcho({kNak}), Bytes{kNak});
        EXPECT_TRUE(sim.Receive(1, 300ms).empty()) << "the radio went on after a NAK";
        EXPECT_EQ(sim.CloseAndWait(), 1);
    }
}

TEST_F(RadioSimTest, WriteFaultsRefuseTheNamedBlockAndSaveNothing)
{
    struct Case {
        const char* option;
        std::size_t block;
        Bytes answer;
    };
    // nak-at answers written block 7 with NAK. silent-at leaves block 3 unanswered, so the 1000 ms
    // read must come back empty.
    const Case cases[] = {
        {"--nak-at", 7, {kNak}},
        {"--silent-at", 3, {}},
    };
    const Bytes written = PatternImage(0x0009);
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.option);
        SimRun sim({"--in-clone-mode", "--save", SavePath().string(), fault.option, std::to_string(fault.block)});
        ASSERT_TRUE(sim.Started());
        sim.SendAndReadEcho({kModeChange});
        for (std::size_t block = 0; block < fault.block; ++block) {
            sim.SendAndReadEcho(Frame(written, block));
            ASSERT_EQ(sim.Receive(1), Bytes{kAck}) << "block " << block;
        }
        sim.SendAndReadEcho(Frame(written, fault.block));
        EXPECT_EQ(sim.Receive(1, 1000ms), fault.answer);
        EXPECT_EQ(sim.CloseAndWait(), 1);
        // The blocks acknowledged before the fault are not saved: a failed write leaves no file.
        EXPECT_FALSE(fs::exists(SavePath()));
    }
}

TEST_F(RadioSimTest, RefusesBadArgumentsAndImagesWithUsageError)
{
    // 13311 bytes is one short of 104 * 128 = 13312.
    const std::string shortImage = WriteImage(Bytes(13311, 0), "short.vlm");
    // 104 is one past the last block, 103. The product number has five digits, and --baud has
    // nothing after it.
    const std::vector<std::vector<std::string>> cases = {
        {"--nak-at", "104"},
        {"--product-number", "12345"},
        {"--selection-flag", "2"},
        {"--count", "0"},
        {"--count", "65"},
        {"--baud"},
        {"--unknown"},
        {"--image", shortImage},
        {"--image", (m_directory / "missing.vlm").string()},
    };
    for (const auto& arguments : cases) {
        SimRun sim(arguments);
        // Started reads false when no terminal could be opened from what the simulator printed.
        EXPECT_FALSE(sim.Started()) << arguments[0];
        EXPECT_EQ(sim.CloseAndWait(), 2) << arguments[0];
    }
}

}  // namespace
