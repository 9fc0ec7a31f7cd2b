#pragma once

#include "HByteStream.h"

#include <optional>
#include <termios.h>

// A terminal device as a port's line: non-blocking reads and writes, poll() for the waits, termios
// for the settings. The device is held exclusively while it is open, so that no other program
// opens it during a transfer, and it gets back the terminal settings it had before when it closes,
// instead of being left raw at the transfer's rate; so it does when the program ends on a signal
// that TerminalRestore handles.
class HTerminalStream : public HByteStream {
public:
    // nullptr when the device cannot be opened, with the errno value in `error`.
    static std::unique_ptr<HTerminalStream> Open(const std::string& devicePath, int& error);
    ~HTerminalStream() override;
    HTerminalStream(const HTerminalStream&) = delete;
    HTerminalStream& operator=(const HTerminalStream&) = delete;

    bool HasLineState() const override;
    bool ApplySettings(const HLineSettings& settings) override;
    int DetectType() const override;
    bool WaitReadable(TimePoint limit) override;
    bool WaitWritable(TimePoint limit) override;
    std::ptrdiff_t ReadSome(std::uint8_t* buffer, std::size_t count) override;
    std::ptrdiff_t WriteSome(const std::uint8_t* bytes, std::size_t count) override;
    void ClearDtr() override;
    void Purge() override;

private:
    explicit HTerminalStream(int fd);

    int m_fd;
    std::optional<termios> m_settingsBefore;
};
