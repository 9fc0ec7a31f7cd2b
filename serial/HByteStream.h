#pragma once

#include "HLinkClock.h"
#include "HPortSource.h"
#include "HSerialSettings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// An open line as the serial port sees it: bytes in and out without blocking, a wait for either
// up to a point in time, and the line's settings and controls. The port builds its time-outs, the
// cable's echo and the adapter framing on top. Closing the line is destroying it.
class HByteStream {
public:
    using TimePoint = HLinkClock::TimePoint;

    virtual ~HByteStream() = default;

    // Whether the line has a state to query and set, as a terminal has and a plain file has not.
    virtual bool HasLineState() const = 0;
    // False when the line refuses the settings or cannot express them.
    virtual bool ApplySettings(const HLineSettings& settings) = 0;
    // The kind of port the line is (kPortTypeRs232, kPortTypeModem or kPortTypeOther).
    virtual int DetectType() const = 0;

    // True once bytes can be read; false when the limit passes first or the line has gone.
    virtual bool WaitReadable(TimePoint limit) = 0;
    // True once bytes can be written; false when the limit passes first or the line has gone.
    virtual bool WaitWritable(TimePoint limit) = 0;
    // The number of bytes moved, 0 when the line cannot take or give any just now, -1 when it has
    // failed or closed.
    virtual std::ptrdiff_t ReadSome(std::uint8_t* buffer, std::size_t count) = 0;
    virtual std::ptrdiff_t WriteSome(const std::uint8_t* bytes, std::size_t count) = 0;

    virtual void ClearDtr() = 0;
    // Drops whatever waits to be read or written.
    virtual void Purge() = 0;
};

// Where a port's lines come from, what is known of their devices, and the clock that its
// time-outs and the protocol's pauses run on.
class HLineSource {
public:
    virtual ~HLineSource() = default;

    // The facts by which a device is refused before it is opened (PortAdmission).
    virtual const HPortSource& Ports() const = 0;

    // The line of a device, opened for reading and writing; nullptr when it cannot be opened,
    // with the errno value in `error`.
    virtual std::unique_ptr<HByteStream> OpenLine(const std::string& devicePath, int& error) = 0;
    virtual HLinkClock& Clock() = 0;
};

// Terminal devices on real time: the lines of the program.
HLineSource& TerminalLineSource();
