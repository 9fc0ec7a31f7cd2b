#pragma once

// Kinds of serial port, as a port and a communication request carry them.
inline constexpr int kPortTypeRs232 = 0;   // a plain serial line (also a pseudo-terminal)
inline constexpr int kPortTypeModem = 1;   // a modem-class device: the cable's adapter protocol
inline constexpr int kPortTypeOther = -1;  // anything else: refused

// The type of the port found at the last open that got as far as detecting it, process-wide;
// 0 at start. Every newly built port and communication request takes it as its own.
int& RememberedPortType();

// The type of an open descriptor: modem-class for a CDC-ACM device, RS-232 for any other
// terminal, other for anything that is not a terminal.
int DetectPortType(int fd);
