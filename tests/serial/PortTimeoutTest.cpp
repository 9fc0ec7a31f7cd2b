// The port's read and write time-outs, on a line in memory whose clock tells when the port gave up.

#include "HSerialPort.h"
#include "InMemoryLine.h"
#include "PortType.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
using std::chrono::milliseconds;

// A cable that echoes (or not), and a radio behind it that may trickle bytes onto the line at a
// steady pace.
class TimedFarEnd : public InMemoryLine::FarEnd {
public:
    TimedFarEnd(bool echo, milliseconds tricklePeriod)
        : m_echo(echo), m_tricklePeriod(tricklePeriod), m_nextTrickle(tricklePeriod)
    {
    }

    InMemoryLine line{*this};

private:
    void Receive(std::uint8_t byte) override
    {
        if (m_echo)
            line.Send(&byte, 1);
    }
    void Quiet() override
    {
        if (m_tricklePeriod.count() == 0 || line.Elapsed() < m_nextTrickle)
            return;
        line.Send({0x55});
        m_nextTrickle += m_tricklePeriod;
    }
    void HangUp() override {}

    bool m_echo;
    milliseconds m_tricklePeriod;
    milliseconds m_nextTrickle;
};

class PortTimeoutTest : public ::testing::Test {
protected:
    void SetUp() override { ForgetRememberedPortType(); }
    void TearDown() override { ForgetRememberedPortType(); }

    static void Open(HSerialPort& port, TimedFarEnd& farEnd)
    {
        port.SetLineSource(farEnd.line);
        port.SetPortMap(farEnd.line.PortMap());
        port.SetEchoOff(0);
        ASSERT_EQ(port.Open(), kPortSuccess);
    }
};

// A read of n bytes gives up 1000 + 5 n ms after it began, or 100 ms after the last byte once
// bytes have begun to come, whichever is first.
TEST_F(PortTimeoutTest, AReadGivesUpAtItsTotalOrWhenTheBytesPause)
{
    const struct {
        const char* name;
        Bytes waiting;
        milliseconds tricklePeriod;
        std::size_t count;
        int status;
        milliseconds elapsed;
    } cases[] = {
        {"all bytes waiting", {1, 2, 3}, milliseconds(0), 3, kPortSuccess, milliseconds(0)},
        {"nothing comes", {}, milliseconds(0), 1, kPortReadShort, milliseconds(1005)},
        {"nothing comes for a frame", {}, milliseconds(0), 132, kPortReadShort, milliseconds(1660)},
        {"one byte, then a pause", {0x20}, milliseconds(0), 3, kPortReadShort, milliseconds(100)},
        {"a byte every 50 ms", {}, milliseconds(50), 132, kPortReadShort, milliseconds(1660)},
    };
    for (const auto& c : cases) {
        TimedFarEnd farEnd(true, c.tricklePeriod);
        HSerialPort port;
        Open(port, farEnd);
        farEnd.line.Send(c.waiting);
        Bytes buffer(c.count);

        EXPECT_EQ(port.Read(buffer.data(), buffer.size()), c.status) << c.name;
        EXPECT_EQ(farEnd.line.Elapsed(), c.elapsed) << c.name;
    }
}

// Without the cable's echo, a write fails once the read of its echo has timed out.
TEST_F(PortTimeoutTest, AWriteWithoutEchoFailsWhenTheEchoReadTimesOut)
{
    for (const std::size_t count : {1, 132}) {
        TimedFarEnd farEnd(false, milliseconds(0));
        HSerialPort port;
        Open(port, farEnd);
        const Bytes bytes(count, 0x20);

        EXPECT_EQ(port.Write(bytes.data(), bytes.size()), kPortFailure) << count;
        EXPECT_EQ(farEnd.line.Elapsed(), milliseconds(1000 + 5 * count)) << count;
    }
}

}  // namespace
