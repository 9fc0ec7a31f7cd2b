/*
 * Plays the radio's side of clone mode as a state machine driven by the bytes and times it is fed.
 * From normal mode it waits until the program has spoken and the line has stayed quiet for the
 * power-cycle delay, sends Check, and starts an upload on Power On followed by Send. In clone
 * mode, Send starts an upload and Mode Change starts a write. Uploads send one frame per ACK,
 * writes take 132-byte frames and answer each one, and injected faults spoil the named block.
 * EndSession records the outcome, while Finished decides from a hang-up or the linger time.
 */
#include "CloneRadio.h"

#include <algorithm>

namespace {

// What a radio may put on the line while it powers up; any byte other than Check serves.
constexpr std::uint8_t kGarbageByte = 0x00;

std::string BlockText(std::size_t block)
{
    return "block " + std::to_string(block);
}

}  // namespace

CloneRadio::CloneRadio(const RadioImage& image, const CloneRadioSettings& settings)
    : m_image(image), m_settings(settings), m_phase(settings.inCloneMode ? Phase::CloneIdle : Phase::PoweredOff)
{
}

CloneRadio::Bytes CloneRadio::OnByte(std::uint8_t byte, Clock::time_point now)
{
    // Every byte, in any phase, restarts the quiet clock that OnQuiet and Finished measure from.
    m_lastHeard = now;
    return OnByteInPhase(byte);
}

CloneRadio::Bytes CloneRadio::OnByteInPhase(std::uint8_t byte)
{
    switch (m_phase) {
    case Phase::AwaitPowerOn:
        if (byte == cloneproto::kPowerOn)
            m_phase = Phase::AwaitSend;
        return {};
    case Phase::AwaitSend:
        return byte == cloneproto::kSend ? SendFrame(0) : Bytes{};
    // Send in clone mode starts an upload from block 0, even after one has completed.
    case Phase::CloneIdle:
        if (byte == cloneproto::kSend)
            return SendFrame(0);
        // Mode Change clears the outcome and counters, so a write can follow an upload in the same
        // run.
        if (byte == cloneproto::kModeChange) {
            m_outcome = Outcome::Pending;
            m_phase = Phase::ReceiveFrames;
            m_block = 0;
            m_receivedCount = 0;
        }
        return {};
    case Phase::AwaitAck:
        return OnAck(byte);
    case Phase::ReceiveFrames:
        return OnWrittenByte(byte);
    case Phase::PoweredOff:
    case Phase::Over:
        return {};
    }
    return {};
}

CloneRadio::Bytes CloneRadio::OnQuiet(Clock::time_point now)
{
    // The power cycle comes only after the program has spoken: it prompts the user once its
    // probes have gone unanswered, and the user then switches the radio off and on.
    if (m_phase != Phase::PoweredOff || !m_lastHeard || now - *m_lastHeard < m_settings.powerCycleDelay)
        return {};
    // Leaving PoweredOff makes Check go out only once. With the 1500 ms default, quiet calls less
    // than 1500 ms after the last byte return nothing.
    m_phase = Phase::AwaitPowerOn;
    if (m_settings.faults.garbageBeforeCheck)
        return {kGarbageByte, cloneproto::kCheck};
    return {cloneproto::kCheck};
}

CloneRadio::Bytes CloneRadio::SendFrame(std::size_t block)
{
    m_outcome = Outcome::Pending;
    m_phase = Phase::AwaitAck;
    m_block = block;
    cloneproto::Frame frame = cloneproto::BuildFrame(m_image, block);
    // The checksum is recomputed so that only the block number is wrong: at block 2 the frame says
    // 3 but still sums correctly.
    if (m_settings.faults.wrongBlockAt == block) {
        frame[cloneproto::kBlockNumberOffset] = static_cast<std::uint8_t>(block + 1);
        frame[cloneproto::kChecksumOffset] = cloneproto::FrameChecksum(frame);
    }
    // This is applied after the block-number fault, so a checksum fault on the same block still
    // leaves the sum one too high.
    if (m_settings.faults.badChecksumAt == block)
        frame[cloneproto::kChecksumOffset] = static_cast<std::uint8_t>(frame[cloneproto::kChecksumOffset] + 1);
    return Bytes(frame.begin(), frame.end());
}

CloneRadio::Bytes CloneRadio::OnAck(std::uint8_t byte)
{
    if (byte == cloneproto::kNak) {
        m_phase = Phase::Over;
        EndSession(Outcome::Failed, "upload failed: " + BlockText(m_block) + " answered with NAK");
        return {};
    }
    if (byte != cloneproto::kAck)
        return {};  // not an answer: the radio keeps waiting for one
    // The last block's ACK ends the upload instead of sending another frame.
    if (m_block + 1 < kBlockCount)
        return SendFrame(m_block + 1);
    // Back in clone mode: a download goes on with Mode Change.
    m_phase = Phase::CloneIdle;
    EndSession(Outcome::Complete, "upload complete: 104 blocks sent");
    return {};
}

CloneRadio::Bytes CloneRadio::OnWrittenByte(std::uint8_t byte)
{
    // Bytes are gathered by count alone, and the frame is judged only once all 132 are in.
    m_received[m_receivedCount++] = byte;
    if (m_receivedCount < cloneproto::kFrameSize)
        return {};
    m_receivedCount = 0;
    return AnswerWrittenFrame();
}

CloneRadio::Bytes CloneRadio::AnswerWrittenFrame()
{
    const std::string block = BlockText(m_block);
    // The silent fault is checked before validity, so that block gets no answer even when its
    // frame is bad.
    if (m_settings.faults.silentAt == m_block) {
        m_phase = Phase::Over;
        EndSession(Outcome::Failed, "download failed: " + block + " left unanswered (injected)");
        return {};
    }
    if (!WrittenFrameIsValid(m_block)) {
        m_phase = Phase::Over;
        EndSession(Outcome::Failed, "download failed: " + block + " refused (bad header, block number or checksum)");
        return {cloneproto::kNak};
    }
    // The NAK fault is checked after validity, so a bad frame at that block is reported as
    // refused, not as injected.
    if (m_settings.faults.nakAt == m_block) {
        m_phase = Phase::Over;
        EndSession(Outcome::Failed, "download failed: " + block + " answered with NAK (injected)");
        return {cloneproto::kNak};
    }
    // Each acknowledged block is in the radio's memory at once, as on the real radio.
    const auto data = m_received.begin() + cloneproto::kDataOffset;
    // Each block lands at block * 128, so block 2 goes to offset 256.
    std::copy(data, data + kBlockSize, m_image.begin() + static_cast<std::ptrdiff_t>(m_block * kBlockSize));
    // m_block advances only on an ACK, so it always holds the number the next frame must carry.
    if (++m_block == kBlockCount) {
        m_phase = Phase::Over;
        m_writeComplete = true;
        EndSession(Outcome::Complete, "download complete: 104 blocks written");
    }
    return {cloneproto::kAck};
}

bool CloneRadio::WrittenFrameIsValid(std::size_t block) const
{
    // Header, length, block number and checksum must all match; the data bytes themselves are
    // taken as they come.
    return m_received[0] == cloneproto::kPowerOn && m_received[1] == cloneproto::kFrameLength &&
        m_received[cloneproto::kBlockNumberOffset] == block &&
        m_received[cloneproto::kChecksumOffset] == cloneproto::FrameChecksum(m_received);
}

void CloneRadio::OnHangUp()
{
    // A close before the program has said anything may be a port check before the real open.
    if (!HasHeardProgram())
        return;
    m_hungUp = true;
    // A hang-up after a session has ended only marks the line closed, which lets Finished return
    // true.
    if (m_outcome == Outcome::Pending) {
        m_phase = Phase::Over;
        EndSession(Outcome::Failed, "the program closed the line before the session ended");
    }
}

bool CloneRadio::Finished(Clock::time_point now) const
{
    // A Pending outcome never finishes, so a radio still waiting for its power cycle stays on the
    // line.
    if (m_outcome == Outcome::Pending)
        return false;
    // With the 5000 ms default, an ended session finishes 5000 ms after the last byte heard, or at
    // once on a hang-up.
    return m_hungUp || (m_lastHeard && now - *m_lastHeard >= m_settings.linger);
}

void CloneRadio::EndSession(Outcome outcome, std::string summary)
{
    // The phase is left to the caller: a finished upload returns to CloneIdle, while failures go
    // to Over.
    m_outcome = outcome;
    m_summary = std::move(summary);
}
