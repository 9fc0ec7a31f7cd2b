#pragma once

#include <string>

// Kinds of serial port, as a port and a communication request carry them.
inline constexpr int kPortTypeRs232 = 0;   // a plain serial line (also a pseudo-terminal)
inline constexpr int kPortTypeModem = 1;   // a modem-class device: the cable's adapter protocol
inline constexpr int kPortTypeOther = -1;  // anything else: refused

// The type of the port found at the last open that got as far as detecting it, process-wide, and
// the device it was found on; RS-232 on no device at start. Every newly built port and
// communication request takes the type as its own, until PrepareCommRequest gives the request the
// type remembered for its device. The ports of a fleet download open at once, each on a thread of
// its own, so the memory is read and written under a lock.
int RememberedPortType();

// Back to the start: RS-232, found on no device.
void ForgetRememberedPortType();

// Remembers the detected type together with the device it was found on.
void RememberPortType(int type, const std::string& devicePath);

// What a communication request for a device starts from: the remembered type when it was found
// on that device, otherwise the type at start (RS-232). So a device that was refused once (a
// port map entry naming a file) does not spoil the transfers on another one.
int RememberedPortTypeFor(const std::string& devicePath);

// The type of an open descriptor: modem-class for a CDC-ACM device, RS-232 for any other
// terminal, other for anything that is not a terminal.
int DetectPortType(int fd);
