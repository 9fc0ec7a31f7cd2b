#pragma once

#include "HByteStream.h"
#include "HPortMap.h"
#include "HSerialSettings.h"
#include "PortProblem.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Status results of the port's operations.
inline constexpr int kPortSuccess = 0;
inline constexpr int kPortFailure = 1;    // Open and Write failed; Read: the line's state could not be queried
inline constexpr int kPortReadShort = 2;  // Read: the read failed or fewer bytes came before a time-out

// The serial line to the programming cable. It opens a COM port by number, applies the stored
// line settings, writes and reads blocks of bytes with fixed time-outs and closes the line again.
// A device that the port list would leave out (a console, a port another program holds, one that
// does not open or is no terminal) is refused before a byte is written.
// The cable echoes every byte sent: unless the echo-off flag is set, each write reads the same
// number of bytes back and discards them, so a cable without echo fails every write. On a
// modem-class port an adapter protocol frames the traffic (an init command at open, a length
// header before every write). The line comes from a line source: a terminal device on real time
// unless another source is set. Used by one thread at a time; never logs.
class HSerialPort {
public:
    static constexpr std::size_t kMaxWrite = 4096;
    static constexpr std::uint32_t kLowestPortNumber = 1;
    static constexpr std::uint32_t kHighestPortNumber = 256;

    HSerialPort();
    virtual ~HSerialPort();
    HSerialPort(const HSerialPort&) = delete;
    HSerialPort& operator=(const HSerialPort&) = delete;

    void SetPortType(int type) { m_portType = type; }
    void SetPortNumber(std::uint32_t number) { m_portNumber = number; }
    void SetEchoOff(std::uint32_t flag) { m_echoOff = flag; }
    void SetPortMap(HPortMap portMap) { m_portMap = std::move(portMap); }
    // The source must outlive the port's use of it.
    void SetLineSource(HLineSource& source) { m_lineSource = &source; }
    int GetPortType() const { return m_portType; }
    std::uint32_t GetPortNumber() const { return m_portNumber; }
    bool IsOpen() const { return m_line != nullptr; }

    // The number that Open uses: 0 becomes 1, anything above 256 becomes 256.
    static std::uint32_t ClampedPortNumber(std::uint32_t number);
    // The device that the port number opens.
    std::string GetDevicePath() const { return m_portMap.DevicePath(ClampedPortNumber(m_portNumber)); }
    // Why the last Open failed: NotASerialPort for a device of no known port type, an OtherError
    // of EINVAL for line settings the device refused; no problem after an Open that succeeded.
    const PortRefusal& GetRefusal() const { return m_refusal; }

    HLineSettings GetLineSettings() const { return m_lineSettings; }
    void SetLineSettings(const HLineSettings& settings) { m_lineSettings = settings; }
    HAdapterParams GetAdapterParams() const { return m_adapterParams; }
    void SetAdapterParams(const HAdapterParams& params) { m_adapterParams = params; }

    int Open();
    int Write(const std::uint8_t* bytes, std::size_t count);
    int WriteByte(std::uint8_t byte);
    int Read(std::uint8_t* buffer, std::size_t count);
    int ReadByte(std::uint8_t* byte);
    void Close();

protected:
    // The type of the freshly opened line; a test stands in another kind of device here.
    virtual int DetectType(const HByteStream& line) const;
    // The clock of the line source: the time-outs run on it, and so do the protocol's pauses.
    HLinkClock& LinkClock() const { return m_lineSource->Clock(); }

private:
    int ConfigureLine();
    int WriteAdapterCommand(std::uint8_t first, std::uint8_t second, std::uint16_t wordA, std::uint16_t wordB,
                            std::uint16_t wordC);
    bool WriteWithTimeout(const std::uint8_t* bytes, std::size_t count);
    std::size_t ReadWithTimeouts(std::uint8_t* buffer, std::size_t count);

    HLineSource* m_lineSource = &TerminalLineSource();
    std::unique_ptr<HByteStream> m_line;
    PortRefusal m_refusal;
    std::uint32_t m_portNumber = kLowestPortNumber;
    std::uint32_t m_echoOff = 1;
    HLineSettings m_lineSettings;
    HSerialTimeouts m_timeouts;
    HAdapterParams m_adapterParams;
    int m_portType;
    HPortMap m_portMap;
};
