#pragma once

#include <cstdint>

// The stored line settings of a serial port, applied to the line each time it opens. The field
// names follow the serial control block the radio link was designed around; only settings that a
// POSIX terminal can express are kept.
struct HLineSettings {
    std::uint32_t BaudRate = 9600;
    std::uint8_t ByteSize = 8;     // 5..8 data bits
    std::uint8_t Parity = 0;       // 0 none, 1 odd, 2 even, 3 mark, 4 space
    std::uint8_t StopBits = 0;     // 0 one, 2 two (one and a half is not offered by termios)
    bool fParity = false;          // check the parity of received bytes
    bool fOutxCtsFlow = false;     // hardware flow control on CTS/RTS
    std::uint8_t fDtrControl = 1;  // 0 disable (DTR low while open), 1 enable (DTR high)
    std::uint8_t fRtsControl = 1;  // 0 disable, 1 enable
    bool fOutX = false;            // XON/XOFF on output
    bool fInX = false;             // XON/XOFF on input
    std::uint8_t XonChar = 0x11;
    std::uint8_t XoffChar = 0x13;
};

inline constexpr std::uint8_t kLineControlDisable = 0;
inline constexpr std::uint8_t kLineControlEnable = 1;

// Read and write time-outs in milliseconds. A read of n bytes gives up after
// ReadTotalConstant + ReadTotalMultiplier * n in all, or once ReadInterval passes between two
// bytes after data has begun to arrive; a write of n bytes after WriteTotalConstant +
// WriteTotalMultiplier * n.
struct HSerialTimeouts {
    std::uint32_t ReadInterval = 100;
    std::uint32_t ReadTotalMultiplier = 5;
    std::uint32_t ReadTotalConstant = 1000;
    std::uint32_t WriteTotalMultiplier = 100;
    std::uint32_t WriteTotalConstant = 5000;
};

// Parameters of the adapter protocol spoken on a modem-class port (a USB cable presenting itself
// as CDC-ACM): they fill the init command and the header in front of every write.
struct HAdapterParams {
    std::uint16_t WordA = 0;
    std::uint16_t WordB = 0;
    std::uint8_t Mode = 0;
    std::uint8_t Spare = 0;
};
