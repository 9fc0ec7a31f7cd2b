/*
 * Tests the clone protocol's serial steps (entering clone mode, reading one block frame, writing
 * one block frame) and the upload and download flows when no check byte arrives, against a radio
 * scripted on an in-memory line. Each test builds a ScriptedRadio from a trigger and a reply and
 * puts a port on its line with Attach. It opens the port where needed, runs one step, and then
 * checks the bytes the radio got, the request's error kind and next block, and the time the line
 * reports as elapsed.
 */
#include "BlockFrame.h"
#include "CommTexts.h"
#include "HPgCommonCommunication.h"
#include "HTarnCommunication.h"
#include "ImageModel.h"
#include "InMemoryLine.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Bytes = std::vector<std::uint8_t>;
using std::chrono::milliseconds;

// A radio that the test scripts byte by byte on a line in memory: it echoes every byte as the
// cable does, and sends its reply once the program has sent exactly the trigger.
class ScriptedRadio : public InMemoryLine::FarEnd {
public:
    // With an empty trigger the radio never replies, because the received bytes are never empty
    // when they are compared.
    ScriptedRadio(Bytes trigger, Bytes reply) : m_trigger(std::move(trigger)), m_reply(std::move(reply)) {}

    // Everything the program sent, which is everything echoed.
    const Bytes& Received() const { return m_received; }

    InMemoryLine line{*this};

private:
    // The byte is echoed before it is recorded and compared. The reply goes out once, on the byte
    // that makes the whole received stream equal the trigger; any later byte makes the stream
    // longer than the trigger, so the reply is not sent again.
    void Receive(std::uint8_t byte) override
    {
        line.Send(&byte, 1);
        m_received.push_back(byte);
        if (m_received == m_trigger)
            line.Send(m_reply);
    }
    void Quiet() override {}
    void HangUp() override {}

    Bytes m_trigger;
    Bytes m_reply;
    Bytes m_received;
};

// The clone protocol against a scripted radio.
class CloneProtocolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ForgetRememberedPortType();
        // A byte that a step stores shows up against this 0xEE fill, as in the block-read test's
        // checks of workImage.
        workImage.fill(0xEE);
        PrepareCommRequest(request, kCommEventUpload, 1, {}, 9600, workImage, documentImage);
    }

    // Puts the port that runs the request on the radio's line.
    void Attach(HSerialPort& port, ScriptedRadio& radio)
    {
        port.SetLineSource(radio.line);
        // The request's port map must name this line, or OpenPort would not reach the scripted
        // radio.
        request.m_clPortMap = radio.line.PortMap();
    }

    // Only the given block's bytes get the fill and the rest of the image stays zero. For example,
    // block 1 with 0x42 fills bytes kBlockSize up to 2 * kBlockSize - 1.
    static BlockFrame FrameOf(int block, std::uint8_t fill)
    {
        RadioImage image{};
        std::fill_n(image.begin() + block * static_cast<int>(kBlockSize), kBlockSize, fill);
        return BuildBlockFrame(kCommandPowerOn, block, image);
    }

    RecordingObserver observer;
    HImageModel model;
    RadioImage workImage{};
    RadioImage documentImage{};
    HCommRequest request;
};

TEST_F(CloneProtocolTest, ASilentRadioGetsTwoNaksThenThePromptAndWaitsForCheckAmongOtherBytes)
{
    Bytes nineteenStrayBytesThenCheck(19, 0x00);
    nineteenStrayBytesThenCheck.push_back(kCommandCheck);
    // The reply comes only after both probes, each 0x70 then NAK, have been sent. Nineteen stray
    // bytes then precede the check byte, which the wait must pick out from among them.
    ScriptedRadio radio({0x70, kNak, 0x70, kNak}, nineteenStrayBytesThenCheck);
    HPgCommonCommunication link(observer);
    Attach(link, radio);
    ASSERT_TRUE(link.OpenPort(request));

    EXPECT_TRUE(link.SetCloneMode(request));
    EXPECT_EQ(radio.Received(), (Bytes{0x70, kNak, 0x70, kNak, kCommandPowerOn, kCommandSend}));
    EXPECT_EQ(observer.statuses, (std::vector<std::string>{CommText::kSwitchRadioOffOn, CommText::kNowUploading}));
    EXPECT_EQ(request.m_nNextBlock, 0);
    // Each probe waits out a one-byte read; Send follows Power On after a pause.
    EXPECT_EQ(radio.line.Elapsed(), milliseconds(1005 + 1005 + 500));
}

TEST_F(CloneProtocolTest, TwentyBytesWithoutCheckEndTheWaitForEitherFlow)
{
    const struct {
        int event;
        const char* message;
    } cases[] = {{kCommEventUpload, CommText::kSwitchRadioOn}, {kCommEventDownload, CommText::kTimeOut}};
    for (const auto& c : cases) {
        // Twenty stray bytes with no check byte end the wait. Both events must then fail with
        // kCommErrorNoCheck, close the port and leave the document image unchanged.
        ScriptedRadio radio({0x70, kNak, 0x70, kNak}, Bytes(20, 0x00));
        request.m_nEvent = c.event;
        HTarnCommunication flows(observer, model);
        Attach(flows, radio);
        const RadioImage before = documentImage;

        EXPECT_EQ(flows.RunEvent(request), 1);
        EXPECT_EQ(request.m_message.English(), c.message);
        EXPECT_EQ(request.m_nErrorKind, kCommErrorNoCheck);
        EXPECT_FALSE(flows.IsOpen());
        EXPECT_EQ(documentImage, before);
    }
}

TEST_F(CloneProtocolTest, AReceivedFrameIsStoredOnlyWhenItsNumberAndChecksumAreRight)
{
    BlockFrame wrongChecksum = FrameOf(0, 0x42);
    // Raising the checksum byte by one leaves a frame whose block number is still right, so this
    // case fails only on the checksum.
    ++wrongChecksum[kFrameChecksum];
    const struct {
        const char* name;
        BlockFrame frame;
        bool stored;
        std::uint8_t answer;
        int errorKind;
    } cases[] = {
        {"good", FrameOf(0, 0x42), true, kAck, 0},
        {"another block", FrameOf(1, 0x42), false, kNak, kCommErrorLine},
        {"bad checksum", wrongChecksum, false, kNak, kCommErrorChecksum},
    };
    for (const auto& c : cases) {
        // The radio only echoes here, so the bytes it receives are just the step's single ACK or
        // NAK.
        ScriptedRadio radio({}, {});
        request.m_nNextBlock = 0;
        request.m_nErrorKind = 0;
        workImage.fill(0xEE);
        HPgCommonCommunication link(observer);
        Attach(link, radio);
        ASSERT_TRUE(link.OpenPort(request));
        // The frame is queued on the line before the read starts, as if the radio had already sent
        // it.
        radio.line.Send(Bytes(c.frame.begin(), c.frame.end()));

        EXPECT_EQ(link.ReadSpecifiedBlock(request), c.stored) << c.name;
        EXPECT_EQ(radio.Received(), Bytes{c.answer}) << c.name;
        EXPECT_EQ(request.m_nErrorKind, c.errorKind) << c.name;
        EXPECT_EQ(request.m_nNextBlock, c.stored ? 1 : 0) << c.name;
        EXPECT_EQ(workImage[0], c.stored ? 0x42 : 0xEE) << c.name;
        // The byte right after block 0 stays 0xEE, so a stored frame fills one block and no more.
        EXPECT_EQ(workImage[kBlockSize], 0xEE) << c.name;
    }
}

TEST_F(CloneProtocolTest, AWrittenBlockIsFramedAndNeedsTheRadiosAck)
{
    // The answer is read after a pause of 500 ms, and silence after it is one byte's time-out.
    const struct {
        const char* name;
        Bytes answer;
        bool accepted;
        int errorKind;
        milliseconds elapsed;
    } cases[] = {
        {"ACK", {kAck}, true, 0, milliseconds(500)},
        {"NAK", {kNak}, false, 0, milliseconds(500)},
        {"another byte", {0x33}, false, 0, milliseconds(500)},
        {"silence", {}, false, kCommErrorTimeout, milliseconds(500 + 1005)},
    };
    workImage.fill(0);
    for (const auto& c : cases) {
        Bytes frame{kCommandPowerOn, kFrameLength, 0x00};
        frame.resize(kFrameSize - 1, 0x00);
        frame.push_back(0xA2);  // 0x20 + 0x82
        // The trigger is the whole frame, so the answer arrives only after the frame's last byte.
        ScriptedRadio radio(frame, c.answer);
        request.m_nNextBlock = 0;
        request.m_nErrorKind = 0;
        HPgCommonCommunication link(observer);
        Attach(link, radio);
        ASSERT_TRUE(link.OpenPort(request));

        EXPECT_EQ(link.WriteSpecifiedBlock(request), c.accepted) << c.name;
        EXPECT_EQ(request.m_nNextBlock, c.accepted ? 1 : 0) << c.name;
        EXPECT_EQ(request.m_nErrorKind, c.errorKind) << c.name;
        EXPECT_EQ(radio.Received(), frame) << c.name;
        EXPECT_EQ(radio.line.Elapsed(), c.elapsed) << c.name;
    }
}

}  // namespace
