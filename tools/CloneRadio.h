#pragma once

#include "CloneFrame.h"
#include "RadioImage.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Faults the simulated radio injects on request. Block numbers count from 0.
struct RadioFaults {
    std::optional<std::size_t> badChecksumAt;  // sent frame N carries checksum + 1
    std::optional<std::size_t> wrongBlockAt;   // sent frame N carries block number N + 1
    std::optional<std::size_t> nakAt;          // written block N is answered with NAK
    std::optional<std::size_t> silentAt;       // written block N is not answered at all
    bool garbageBeforeCheck = false;           // one stray byte goes out just before Check
};

struct CloneRadioSettings {
    bool inCloneMode = false;
    std::chrono::milliseconds powerCycleDelay{1500};
    // How long the radio stays on the line after a session has ended, so that its last answer
    // is read before the terminal closes and a download's Mode Change can follow an upload.
    std::chrono::milliseconds linger{5000};
    RadioFaults faults;
};

// The radio's side of the clone protocol, without any I/O or clock of its own: it is fed the
// bytes that reach it and the current time, and gives back the bytes it sends.
class CloneRadio {
public:
    using Clock = std::chrono::steady_clock;
    using Bytes = std::vector<std::uint8_t>;

    enum class Outcome { Pending, Complete, Failed };

    CloneRadio(const RadioImage& image, const CloneRadioSettings& settings);

    Bytes OnByte(std::uint8_t byte, Clock::time_point now);
    // Called while the line is quiet; runs the power-cycle timer.
    Bytes OnQuiet(Clock::time_point now);
    // The program closed its end of the line; ignored until the program has sent something.
    void OnHangUp();

    bool HasHeardProgram() const { return m_lastHeard.has_value(); }
    bool Finished(Clock::time_point now) const;
    Outcome GetOutcome() const { return m_outcome; }
    bool WriteSessionComplete() const { return m_writeComplete; }
    const RadioImage& Image() const { return m_image; }
    // One line saying how the last session went, for the person watching.
    const std::string& Summary() const { return m_summary; }

private:
    enum class Phase {
        PoweredOff,     // normal mode: silent until the power cycle
        AwaitPowerOn,   // Check sent
        AwaitSend,      // Power On received
        CloneIdle,      // in clone mode, waiting for Send or Mode Change
        AwaitAck,       // a frame sent, waiting for its ACK
        ReceiveFrames,  // Mode Change received, taking written frames
        Over,           // the session ended; answers nothing more
    };

    Bytes OnByteInPhase(std::uint8_t byte);
    Bytes SendFrame(std::size_t block);
    Bytes OnAck(std::uint8_t byte);
    Bytes OnWrittenByte(std::uint8_t byte);
    Bytes AnswerWrittenFrame();
    bool WrittenFrameIsValid(std::size_t block) const;
    void EndSession(Outcome outcome, std::string summary);

    RadioImage m_image;
    CloneRadioSettings m_settings;
    Phase m_phase;
    Outcome m_outcome = Outcome::Pending;
    std::string m_summary = "no session";
    bool m_writeComplete = false;
    bool m_hungUp = false;
    std::optional<Clock::time_point> m_lastHeard;
    std::size_t m_block = 0;  // the block being sent or expected
    cloneproto::Frame m_received{};
    std::size_t m_receivedCount = 0;
};
