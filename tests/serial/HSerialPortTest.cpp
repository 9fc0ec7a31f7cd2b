/*
 * Runs HSerialPort against the pseudo-terminal of a TestLine. The tests cover clamping of port
 * numbers, writes that consume the cable's echo, exact and short reads, and the write-length
 * limit. They also show that the detected port type is remembered across port objects and frames
 * traffic for a modem-class adapter. Finally they check that closing restores the terminal's
 * previous termios and that a device already locked by another descriptor is refused as busy.
 */
#include "HSerialPort.h"
#include "PortType.h"
#include "TestLine.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <future>
#include <numeric>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A port that takes whatever it opens for a modem-class device, as a USB cable would present
// itself, so that the adapter framing can be watched on a pseudo-terminal.
class ModemClassPort : public HSerialPort {
protected:
    // Reports a modem-class device whatever the opened stream holds.
    int DetectType(const HByteStream&) const override { return kPortTypeModem; }
};

// A descriptor of the terminal of its own, as another program would have it open.
class OtherProgramsDescriptor {
public:
    // O_NOCTTY keeps the terminal from becoming this process's controlling terminal, and
    // O_NONBLOCK keeps the open from waiting. On failure m_fd is -1, which the tests catch through
    // Get() before using it.
    explicit OtherProgramsDescriptor(const std::string& path) : m_fd(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
    }
    ~OtherProgramsDescriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    // Copying is deleted so each descriptor is closed exactly once.
    OtherProgramsDescriptor(const OtherProgramsDescriptor&) = delete;
    OtherProgramsDescriptor& operator=(const OtherProgramsDescriptor&) = delete;

    int Get() const { return m_fd; }

private:
    int m_fd;
};

// Compares the mode flags, both speeds and every control character. These are the fields that
// opening the port changes.
bool SameSettings(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
        cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b) &&
        std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
}

class HSerialPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The port type detected by one port is remembered for later ports. Forgetting it here
        // keeps a type from an earlier test from deciding this one.
        ForgetRememberedPortType();
        ASSERT_TRUE(line.IsReady());
    }
    void TearDown() override { ForgetRememberedPortType(); }

    template<typename Port> void Prepare(Port& port, unsigned portNumber = 1)
    {
        port.SetPortNumber(portNumber);
        port.SetPortMap(line.PortMap(portNumber));
        // Echo off 0 means every write waits for the cable to echo its bytes back.
        port.SetEchoOff(0);
    }

    TestLine line;
};

TEST_F(HSerialPortTest, PortNumbersAreClampedToTheRange)
{
    const struct {
        unsigned requested;
        unsigned opened;
    } cases[] = {{0, 1}, {300, 256}};
    for (const auto& c : cases) {
        HSerialPort port;
        port.SetPortNumber(c.requested);
        port.SetPortMap(line.PortMap(c.opened));
        EXPECT_EQ(port.Open(), kPortSuccess) << c.requested;
        EXPECT_EQ(port.GetPortNumber(), c.opened);
        port.Close();
    }
}

TEST_F(HSerialPortTest, AWriteReadsTheCableEchoBack)
{
    line.StartEcho();
    HSerialPort port;
    Prepare(port);
    ASSERT_EQ(port.Open(), kPortSuccess);
    const Bytes frame{0x20, 0x82, 0x05, 0x00, 0xFF};
    EXPECT_EQ(port.Write(frame.data(), frame.size()), kPortSuccess);
    // Stops echoing before the far end replies. Otherwise the 0x06 sent next would come back as an
    // echo.
    line.StopEcho();

    // The echo was consumed by the write: what the far end sends next is what a read gets.
    line.Send({0x06});
    std::uint8_t answer = 0;
    EXPECT_EQ(port.ReadByte(&answer), kPortSuccess);
    EXPECT_EQ(answer, 0x06);
    EXPECT_EQ(line.EchoedBytes(), frame);
}

TEST_F(HSerialPortTest, AWriteFailsWithoutEchoUnlessTheEchoIsOff)
{
    HSerialPort port;
    Prepare(port);
    ASSERT_EQ(port.Open(), kPortSuccess);
    // With no echo on the line the write fails. With echo off the same byte is accepted, and both
    // bytes still reached the line.
    EXPECT_EQ(port.WriteByte(0x70), kPortFailure);
    port.SetEchoOff(1);
    EXPECT_EQ(port.WriteByte(0x70), kPortSuccess);
    EXPECT_EQ(line.Receive(2), (Bytes{0x70, 0x70}));
}

TEST_F(HSerialPortTest, ReadsGiveExactCountsOrAShortRead)
{
    HSerialPort port;
    Prepare(port);
    ASSERT_EQ(port.Open(), kPortSuccess);
    line.Send({1, 2, 3});
    std::uint8_t buffer[4] = {};
    EXPECT_EQ(port.Read(buffer, 2), kPortSuccess);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[1], 2);
    // Only one byte is waiting, so the read returns it and reports a short read once the interval
    // passes.
    EXPECT_EQ(port.Read(buffer, 2), kPortReadShort);  // one byte, then the interval passes
    EXPECT_EQ(buffer[0], 3);
    EXPECT_EQ(port.ReadByte(buffer), kPortReadShort);  // nothing at all
    port.Close();
    EXPECT_EQ(port.ReadByte(buffer), kPortFailure);  // no line to query
}

TEST_F(HSerialPortTest, RefusesWritesLongerThanTheQueue)
{
    HSerialPort port;
    Prepare(port);
    port.SetEchoOff(1);
    ASSERT_EQ(port.Open(), kPortSuccess);
    const Bytes tooLong(HSerialPort::kMaxWrite + 1, 0x55);
    EXPECT_EQ(port.Write(tooLong.data(), tooLong.size()), kPortFailure);
    // Nothing reaches the line within 200 ms, so an oversized write is refused before any byte is
    // sent.
    EXPECT_TRUE(line.Receive(1, std::chrono::milliseconds(200)).empty());
}

TEST_F(HSerialPortTest, ClosingAPortThatNeverOpenedIsHarmless)
{
    HSerialPort port;
    port.Close();
    EXPECT_FALSE(port.IsOpen());
    HSerialPort missing;
    HPortMap map;
    map.Assign(1, "/nonexistent/tty");
    missing.SetPortMap(map);
    EXPECT_EQ(missing.Open(), kPortFailure);
    EXPECT_FALSE(missing.IsOpen());
}

TEST_F(HSerialPortTest, ADeviceThatIsNoTerminalIsRefusedAndSpoilsLaterOpens)
{
    HSerialPort notATerminal;
    HPortMap map;
    map.Assign(1, "/dev/null");
    notATerminal.SetPortMap(map);
    EXPECT_EQ(notATerminal.Open(), kPortFailure);
    // Opening /dev/null records kPortTypeOther as the remembered type even though the open failed.
    EXPECT_EQ(RememberedPortType(), kPortTypeOther);
    notATerminal.Close();

    HSerialPort later;  // takes the remembered type and refuses to configure the line
    Prepare(later);
    EXPECT_EQ(later.GetPortType(), kPortTypeOther);
    EXPECT_EQ(later.Open(), kPortFailure);
}

TEST_F(HSerialPortTest, APseudoTerminalIsAnRs232Port)
{
    HSerialPort port;
    Prepare(port);
    ASSERT_EQ(port.Open(), kPortSuccess);
    EXPECT_EQ(port.GetPortType(), kPortTypeRs232);
    EXPECT_EQ(RememberedPortType(), kPortTypeRs232);
}

TEST_F(HSerialPortTest, AModemClassPortFramesItsTrafficForTheAdapter)
{
    ModemClassPort port;
    Prepare(port);
    port.SetAdapterParams({0, 140, 0, 0});
    ASSERT_EQ(port.Open(), kPortSuccess);
    // Opening a modem-class port first sends an 8-byte header to the adapter.
    EXPECT_EQ(line.Receive(8), (Bytes{0x51, 0xAE, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));

    Bytes frame(132);
    std::iota(frame.begin(), frame.end(), std::uint8_t{0});
    // The adapter takes the header; the cable echoes only the data.
    auto farEnd = std::async(std::launch::async, [&] {
        Bytes wire = line.Receive(8 + frame.size());
        // Echoes only the bytes after the 8-byte header. The min keeps the start inside the buffer
        // if fewer than 8 bytes arrived.
        line.Send(Bytes(wire.begin() + std::min<std::ptrdiff_t>(8, std::ssize(wire)), wire.end()));
        return wire;
    });
    EXPECT_EQ(port.Write(frame.data(), frame.size()), kPortSuccess);
    // 0x8C is the 140 given in the adapter params, and 0x84 is 132, the frame length.
    Bytes expected{0x50, 0xAF, 0x00, 0x00, 0x8C, 0x00, 0x84, 0x00};
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(farEnd.get(), expected);
}

TEST_F(HSerialPortTest, AModemClassPortDropsDtrAndRtsFromItsSecondOpenOn)
{
    ModemClassPort port;
    Prepare(port);
    // Detection on this first open sets the remembered type to modem-class. That is why the second
    // open behaves differently.
    ASSERT_EQ(port.Open(), kPortSuccess);  // set up as RS-232: the caller's type was 0
    EXPECT_EQ(port.GetLineSettings().fDtrControl, kLineControlEnable);
    port.Close();
    // Drains up to 8 bytes left on the line so they cannot mix with later traffic.
    line.Receive(8, std::chrono::milliseconds(100));

    ASSERT_EQ(port.Open(), kPortSuccess);  // now known as modem-class
    // Close puts DTR and RTS back to enabled, as checked below.
    EXPECT_EQ(port.GetLineSettings().fDtrControl, kLineControlDisable);
    EXPECT_EQ(port.GetLineSettings().fRtsControl, kLineControlDisable);
    port.Close();
    EXPECT_EQ(port.GetLineSettings().fDtrControl, kLineControlEnable);
    EXPECT_EQ(port.GetLineSettings().fRtsControl, kLineControlEnable);
}

TEST_F(HSerialPortTest, SettingsATerminalCannotExpressFailTheOpen)
{
    HSerialPort port;
    Prepare(port);
    HLineSettings settings = port.GetLineSettings();
    // 12345 has no matching termios speed, so configuring the line fails and so does the open.
    settings.BaudRate = 12345;
    port.SetLineSettings(settings);
    EXPECT_EQ(port.Open(), kPortFailure);
}

// A line left raw at the transfer's rate would surprise whatever uses the terminal next.
TEST_F(HSerialPortTest, ClosingGivesTheTerminalBackTheSettingsItHadBefore)
{
    const OtherProgramsDescriptor other(line.DevicePath());
    ASSERT_GE(other.Get(), 0);
    termios before{};
    ASSERT_EQ(tcgetattr(other.Get(), &before), 0);
    // The check that ICANON is cleared during the open only means something if line mode was set
    // before it.
    ASSERT_NE(before.c_lflag & ICANON, 0u);  // a fresh pseudo-terminal is in line mode
    HSerialPort port;
    Prepare(port);

    ASSERT_EQ(port.Open(), kPortSuccess);
    termios during{};
    ASSERT_EQ(tcgetattr(other.Get(), &during), 0);
    EXPECT_EQ(during.c_lflag & ICANON, 0u);
    EXPECT_EQ(cfgetospeed(&during), static_cast<speed_t>(B9600));
    port.Close();

    termios after{};
    ASSERT_EQ(tcgetattr(other.Get(), &after), 0);
    EXPECT_TRUE(SameSettings(after, before));
}

// Root passes the terminal's exclusive mode; the lock on the device holds for root too.
TEST_F(HSerialPortTest, ALineThatIsInUseFailsToOpenAsBusy)
{
    HSerialPort first;
    Prepare(first);
    ASSERT_EQ(first.Open(), kPortSuccess);
    HSerialPort second;
    Prepare(second);
    // The first port still holds the device, so this open fails and records Busy as the refusal.
    EXPECT_EQ(second.Open(), kPortFailure);
    EXPECT_EQ(second.GetRefusal().problem, PortProblem::Busy);
    first.Close();
    EXPECT_EQ(second.Open(), kPortSuccess);
    second.Close();

    // Another program that locks the device without the exclusive mode.
    const OtherProgramsDescriptor other(line.DevicePath());
    // A plain flock, without the terminal's exclusive mode, is enough to make HSerialPort's open
    // report Busy.
    ASSERT_EQ(flock(other.Get(), LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(first.Open(), kPortFailure);
    EXPECT_EQ(first.GetRefusal().problem, PortProblem::Busy);
    ASSERT_EQ(flock(other.Get(), LOCK_UN), 0);
    EXPECT_EQ(first.Open(), kPortSuccess);
}

}  // namespace
