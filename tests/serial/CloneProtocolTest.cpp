#include "BlockFrame.h"
#include "CommTexts.h"
#include "HPgCommonCommunication.h"
#include "HTarnCommunication.h"
#include "ImageModel.h"
#include "RecordingObserver.h"
#include "TestLine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The clone protocol against a radio that the test scripts byte by byte on a pseudo-terminal.
class CloneProtocolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RememberedPortType() = kPortTypeRs232;
        workImage.fill(0xEE);
        PrepareCommRequest(request, kCommEventUpload, 1, {}, 9600, workImage, documentImage);
    }

    // Lets the radio echo everything and send `bytes` once the program has sent exactly `trigger`.
    void ScriptRadio(TestLine& radio, const Bytes& trigger, const Bytes& bytes)
    {
        ASSERT_TRUE(radio.IsReady());
        request.m_clPortMap = radio.PortMap();
        radio.StartEcho([trigger, bytes](const Bytes& received, TestLine& far) {
            if (received == trigger)
                far.Send(bytes);
        });
    }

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
    TestLine radio;
    ScriptRadio(radio, {0x70, kNak, 0x70, kNak}, nineteenStrayBytesThenCheck);
    HPgCommonCommunication link(observer);
    ASSERT_TRUE(link.OpenPort(request));

    EXPECT_TRUE(link.SetCloneMode(request));
    radio.StopEcho();
    EXPECT_EQ(radio.EchoedBytes(), (Bytes{0x70, kNak, 0x70, kNak, kCommandPowerOn, kCommandSend}));
    EXPECT_EQ(observer.statuses, (std::vector<std::string>{CommText::kSwitchRadioOffOn, CommText::kNowUploading}));
    EXPECT_EQ(request.m_nNextBlock, 0);
}

TEST_F(CloneProtocolTest, TwentyBytesWithoutCheckEndTheWaitForEitherFlow)
{
    const struct {
        int event;
        const char* message;
    } cases[] = {{kCommEventUpload, CommText::kSwitchRadioOn}, {kCommEventDownload, CommText::kTimeOut}};
    for (const auto& c : cases) {
        TestLine radio;
        ScriptRadio(radio, {0x70, kNak, 0x70, kNak}, Bytes(20, 0x00));
        request.m_nEvent = c.event;
        HTarnCommunication flows(observer, model);
        const RadioImage before = documentImage;

        EXPECT_EQ(c.event == kCommEventUpload ? flows.OnUploadEvent(request) : flows.OnDownloadEvent(request), 1);
        EXPECT_EQ(request.m_strMessage, c.message);
        EXPECT_EQ(request.m_nErrorKind, kCommErrorNoCheck);
        EXPECT_FALSE(flows.IsOpen());
        EXPECT_EQ(documentImage, before);
    }
}

TEST_F(CloneProtocolTest, AReceivedFrameIsStoredOnlyWhenItsNumberAndChecksumAreRight)
{
    BlockFrame wrongChecksum = FrameOf(0, 0x42);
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
        TestLine radio;
        ScriptRadio(radio, {}, {});
        request.m_nNextBlock = 0;
        request.m_nErrorKind = 0;
        workImage.fill(0xEE);
        HPgCommonCommunication link(observer);
        ASSERT_TRUE(link.OpenPort(request));
        radio.Send(Bytes(c.frame.begin(), c.frame.end()));

        EXPECT_EQ(link.ReadSpecifiedBlock(request), c.stored) << c.name;
        radio.StopEcho();
        EXPECT_EQ(radio.EchoedBytes(), Bytes{c.answer}) << c.name;
        EXPECT_EQ(request.m_nErrorKind, c.errorKind) << c.name;
        EXPECT_EQ(request.m_nNextBlock, c.stored ? 1 : 0) << c.name;
        EXPECT_EQ(workImage[0], c.stored ? 0x42 : 0xEE) << c.name;
        EXPECT_EQ(workImage[kBlockSize], 0xEE) << c.name;
    }
}

TEST_F(CloneProtocolTest, AWrittenBlockIsFramedAndNeedsTheRadiosAck)
{
    const struct {
        const char* name;
        Bytes answer;
        bool accepted;
        int errorKind;
    } cases[] = {
        {"ACK", {kAck}, true, 0},
        {"NAK", {kNak}, false, 0},
        {"another byte", {0x33}, false, 0},
        {"silence", {}, false, kCommErrorTimeout},
    };
    workImage.fill(0);
    for (const auto& c : cases) {
        TestLine radio;
        Bytes frame{kCommandPowerOn, kFrameLength, 0x00};
        frame.resize(kFrameSize - 1, 0x00);
        frame.push_back(0xA2);  // 0x20 + 0x82
        ScriptRadio(radio, frame, c.answer);
        request.m_nNextBlock = 0;
        request.m_nErrorKind = 0;
        HPgCommonCommunication link(observer);
        ASSERT_TRUE(link.OpenPort(request));

        EXPECT_EQ(link.WriteSpecifiedBlock(request), c.accepted) << c.name;
        EXPECT_EQ(request.m_nNextBlock, c.accepted ? 1 : 0) << c.name;
        EXPECT_EQ(request.m_nErrorKind, c.errorKind) << c.name;
        radio.StopEcho();
        EXPECT_EQ(radio.EchoedBytes(), frame) << c.name;
    }
}

}  // namespace
