/*
 * Runs the radio's clone protocol over the serial port. OpenPort stores the adapter, echo, number,
 * map and line settings before opening. SetCloneMode probes with Send, then waits for Check and
 * answers Power On. ReadSpecifiedBlock and WriteSpecifiedBlock each move one frame against the
 * request's block cursor, and ChangeCloneMode sends the mode-change byte. A failure leaves either
 * a kCommError value or the port status in the request. A nested Trace logs entry and exit of the
 * public operations, and every log line carries this object's log id and name.
 */
#include "HPgCommonCommunication.h"

#include "BlockFrame.h"
#include "CommTexts.h"
#include "HLogPrint.h"
#include "StringFormat.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>

namespace {

// Send probes that SetCloneMode makes before it asks for the radio to be switched off and on; a
// probe that fails outright ends it sooner.
constexpr int kProbeCount = 2;
constexpr int kCheckWaitReads = 20;
// Fixed pauses taken on the link clock, so a line held in memory passes them at once.
constexpr auto kPauseBeforeSend = std::chrono::milliseconds(500);
constexpr auto kPauseBeforeAck = std::chrono::milliseconds(500);
// Put into the adapter parameters' WordB by SetupAdapter; a modem-type port sends WordB in the
// header of every Write.
constexpr std::uint16_t kAdapterWordB = 140;

// Valid indexes run from 0 to kBlockCount-1; this guards both the copy into the work image and the
// building of a frame.
bool IsBlockInImage(int block)
{
    return block >= 0 && block < static_cast<int>(kBlockCount);
}

}  // namespace

// Logs "FUNC_IN" when an operation starts and "FUNC_OUT" on each of its exits.
class HPgCommonCommunication::Trace {
public:
    // Logs at level 6 with the file and line of the TRACE_FUNCTION use, so both lines of one call
    // name the same place. Copying is deleted, so each FUNC_IN gets exactly one FUNC_OUT.
    Trace(HPgCommonCommunication& owner, const char* sourceFile, int line)
        : m_owner(owner), m_sourceFile(sourceFile), m_line(line)
    {
        m_owner.LogPrint(6, m_sourceFile, m_line, "FUNC_IN");
    }
    ~Trace() { m_owner.LogPrint(6, m_sourceFile, m_line, "FUNC_OUT"); }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

private:
    HPgCommonCommunication& m_owner;
    const char* m_sourceFile;
    int m_line;
};

// Declares a scoped Trace named trace that binds *this, so it works only inside a member function
// and only once per scope.
#define TRACE_FUNCTION() const Trace trace(*this, __FILE__, __LINE__)

HPgCommonCommunication::HPgCommonCommunication(HCommObserver& observer) : m_observer(observer) {}

void HPgCommonCommunication::SetLogIdentity(int logId, std::string logName)
{
    m_logId = logId;
    m_logName = std::move(logName);
}

// Passes the printf-style arguments on as a va_list; the format attribute in the header lets the
// compiler check them.
void HPgCommonCommunication::LogPrint(int level, const char* sourceFile, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    HLogPrint::PrintNamedV(level, m_logId, m_logName, sourceFile, line, format, args);
    va_end(args);
}

// The order matters: the type, adapter parameters, echo, number and map must be stored before Open
// reads them, and SetupDCB edits the settings that Open applies. The type Open detects replaces
// the one set here.
bool HPgCommonCommunication::OpenPort(HCommRequest& request)
{
    TRACE_FUNCTION();
    SetPortType(request.m_nPortType);
    SetupAdapter(request);
    SetEchoOff(request.m_dwEchoOff);
    SetPortNumber(request.m_dwPortNumber);
    SetPortMap(request.m_clPortMap);
    SetupDCB(request);
    return Open() == kPortSuccess;
}

void HPgCommonCommunication::SetupAdapter(HCommRequest&)
{
    TRACE_FUNCTION();
    // Starts from the current parameters, so WordA keeps its value; Mode 0 is what Open's modem
    // init command sends.
    HAdapterParams params = GetAdapterParams();
    params.WordB = kAdapterWordB;
    params.Mode = 0;
    SetAdapterParams(params);
}

void HPgCommonCommunication::SetupDCB(HCommRequest& request)
{
    TRACE_FUNCTION();
    // Only size, stop bits, parity and baud are overwritten, so flow-control fields keep their
    // values. Each request value is cut to its low byte, for example a parity of 0x102 becomes 2.
    HLineSettings settings = GetLineSettings();
    LogLineSettings(settings);
    settings.ByteSize = static_cast<std::uint8_t>(request.m_dwByteSize & 0xFF);
    settings.StopBits = static_cast<std::uint8_t>(request.m_dwStopBits & 0xFF);
    settings.Parity = static_cast<std::uint8_t>(request.m_dwParity & 0xFF);
    settings.BaudRate = request.m_dwBaudRate;
    LogPrint(5, __FILE__, __LINE__, "[DCB]ByteSize is %X", settings.ByteSize);
    LogPrint(5, __FILE__, __LINE__, "[DCB]StopBits is %X", settings.StopBits);
    LogPrint(5, __FILE__, __LINE__, "[DCB]Parity is %X", settings.Parity);
    LogPrint(5, __FILE__, __LINE__, "[DCB]fParity is %X", settings.fParity);
    LogPrint(5, __FILE__, __LINE__, "[DCB]BaudRate is %d", settings.BaudRate);
    SetLineSettings(settings);
}

void HPgCommonCommunication::LogLineSettings(const HLineSettings& settings)
{
    LogPrint(5, __FILE__, __LINE__, "[DCB]BaudRate is %d", settings.BaudRate);
    LogPrint(5, __FILE__, __LINE__, "[DCB]ByteSize is %X", settings.ByteSize);
    LogPrint(5, __FILE__, __LINE__, "[DCB]Parity is %X", settings.Parity);
    LogPrint(5, __FILE__, __LINE__, "[DCB]StopBits is %X", settings.StopBits);
    LogPrint(5, __FILE__, __LINE__, "[DCB]fParity is %X", settings.fParity);
    LogPrint(5, __FILE__, __LINE__, "[DCB]fOutxCtsFlow is %X", settings.fOutxCtsFlow);
    LogPrint(5, __FILE__, __LINE__, "[DCB]fDtrControl is %X", settings.fDtrControl);
    LogPrint(5, __FILE__, __LINE__, "[DCB]fRtsControl is %X", settings.fRtsControl);
    LogPrint(5, __FILE__, __LINE__, "[DCB]fOutX is %X", settings.fOutX);
    LogPrint(5, __FILE__, __LINE__, "[DCB]fInX is %X", settings.fInX);
    LogPrint(5, __FILE__, __LINE__, "[DCB]XonChar is %X", settings.XonChar);
    LogPrint(5, __FILE__, __LINE__, "[DCB]XoffChar is %X", settings.XoffChar);
}

bool HPgCommonCommunication::SetCloneMode(HCommRequest& request)
{
    TRACE_FUNCTION();
    // Only silence, or a failed Send write, lets the loop go on. With kProbeCount 2, at most two
    // Send bytes go out before the wait for Check.
    for (int probe = 0; probe < kProbeCount; ++probe) {
        const ProbeResult result = ProbeCloneMode(request);
        if (result == ProbeResult::InCloneMode)
            return true;
        if (result == ProbeResult::Failed)
            return false;
    }

    if (!WaitForCheck(request))
        return false;
    // After Power On, waits half a second before the Send. A failed write leaves the port status
    // in the request, not a kCommError value.
    LinkClock().SleepFor(kPauseBeforeSend);
    const int status = WriteByte(request.m_bySendCommand);
    if (status != kPortSuccess) {
        LogPrint(1, __FILE__, __LINE__, "Clone mode Check Error[CMD:%d]", request.m_bySendCommand);
        request.m_nErrorKind = status;
        return false;
    }
    LogPrint(3, __FILE__, __LINE__, "Sendコマンド送信OK");
    return true;
}

// One Send probe. A radio already in clone mode answers it with block 0, which is kept.
HPgCommonCommunication::ProbeResult HPgCommonCommunication::ProbeCloneMode(HCommRequest& request)
{
    // A failed write counts as silence rather than failure, so SetCloneMode probes again; its port
    // status stays as the error kind.
    const int status = WriteByte(request.m_bySendCommand);
    if (status != kPortSuccess) {
        LogPrint(1, __FILE__, __LINE__, "Clone mode Check Error[CMD:%d]", request.m_bySendCommand);
        request.m_nErrorKind = status;
        return ProbeResult::Silent;
    }
    // On success the block named by the cursor has already been stored and the cursor advanced.
    if (ReadSpecifiedBlock(request)) {
        LogPrint(3, __FILE__, __LINE__, "It is Arleady Clone mode.");
        m_observer.ShowStatus(CommText::kNowUploading);
        return ProbeResult::InCloneMode;
    }
    // Only kCommErrorTimeout counts as silence. Any other failure ends SetCloneMode, including an
    // answer that could not be sent.
    if (request.m_nErrorKind == kCommErrorTimeout) {
        LogPrint(3, __FILE__, __LINE__, "クローンモードではないため、パワーオンコマンド待機します");
        return ProbeResult::Silent;
    }
    LogPrint(1, __FILE__, __LINE__, "Communication Error!");
    return ProbeResult::Failed;
}

// Waits while the user switches the radio off and on, for its Check command, and answers it with
// Power On. Each read waits about a second, so the user has about twenty seconds.
bool HPgCommonCommunication::WaitForCheck(HCommRequest& request)
{
    LogPrint(3, __FILE__, __LINE__, "Check コマンド待機");
    m_observer.ShowStatus(CommText::kSwitchRadioOffOn);
    // Short reads and stray bytes only use up an attempt; only a line failure or a failed Power On
    // write ends the wait early.
    for (int attempt = 0; attempt < kCheckWaitReads; ++attempt) {
        std::uint8_t received = 0;
        const int status = ReadByte(&received);
        if (status == kPortFailure) {
            LogPrint(1, __FILE__, __LINE__, "Communication Error!");
            request.m_nErrorKind = kCommErrorLine;
            return false;
        }
        if (status == kPortReadShort) {
            LogPrint(3, __FILE__, __LINE__, "Check コマンド受信タイムアウト。継続して待機。");
            continue;
        }
        if (received != request.m_byCheckCommand) {
            LogPrint(3, __FILE__, __LINE__, "Check コマンドではなかったため、そのまま待機処理を継続します。");
            continue;
        }
        LogPrint(3, __FILE__, __LINE__, "Check コマンド受信。Power On コマンドを返信します。");
        const int answer = WriteByte(request.m_byPowerOnCommand);
        if (answer != kPortSuccess) {
            LogPrint(1, __FILE__, __LINE__, "Communication Error!");
            request.m_nErrorKind = answer;
            return false;
        }
        LogPrint(3, __FILE__, __LINE__, "Power On コマンド送信成功。");
        m_observer.ShowStatus(CommText::kNowUploading);
        return true;
    }
    LogPrint(1, __FILE__, __LINE__, "リセットエラー!");
    // All kCommErrorNoCheck cases reach this point: every read passed without a Check byte.
    request.m_nErrorKind = kCommErrorNoCheck;
    return false;
}

bool HPgCommonCommunication::ReadSpecifiedBlock(HCommRequest& request)
{
    TRACE_FUNCTION();
    // AnswerBlock runs first, so every frame is answered, with NAK when it failed. The result
    // needs both a good frame and a sent answer.
    const bool received = ReceiveBlock(request);
    return AnswerBlock(received) && received;
}

// Reads one frame byte by byte and, when it is the expected block with a good checksum, stores it.
bool HPgCommonCommunication::ReceiveBlock(HCommRequest& request)
{
    // One ReadByte per byte, each under its own read time-out; the first failed read ends the
    // frame and leaves its port status.
    BlockFrame frame{};
    for (std::uint8_t& byte : frame) {
        const int status = ReadByte(&byte);
        if (status != kPortSuccess) {
            LogPrint(1, __FILE__, __LINE__, "Communication Error!");
            request.m_nErrorKind = status;
            return false;
        }
    }
    const int block = frame[kFrameBlockNumber];
    LogPrint(3, __FILE__, __LINE__, "ブロック受信成功[BLOCK:%d]", block);
    // The range check keeps the copy below inside the work image even when the cursor itself is
    // out of range.
    if (block != request.m_nNextBlock || !IsBlockInImage(block)) {
        LogPrint(1, __FILE__, __LINE__, "不正なブロック番号です[BLOCK:%d]", block);
        request.m_nErrorKind = kCommErrorLine;
        return false;
    }

    // The dump covers the frame up to its checksum byte; the received byte is appended only when
    // it mismatches, logged next to the computed one.
    const std::uint8_t checksum = FrameChecksum(frame);
    std::string dump = StringFormat("[BLOCK:%X]受信データ", block) + HexDump(frame.data(), kFrameChecksum);
    if (checksum != frame[kFrameChecksum]) {
        LogPrint(1, __FILE__, __LINE__, "BCC Error![BLOCK:%d]", block);
        dump += HexDump(&frame[kFrameChecksum], 1);
        LogPrint(1, __FILE__, __LINE__, "[BLOCK:%d]受信データ[%s]BCC[%02X]", block, dump.c_str(), checksum);
        request.m_nErrorKind = kCommErrorChecksum;
        return false;
    }

    // m_pWorkImage must point to an image. The data bytes land at kBlockSize times the block, for
    // example block 3 starts at 3 × kBlockSize.
    RadioImage& image = *request.m_pWorkImage;
    std::copy(frame.begin() + kFrameData, frame.begin() + kFrameChecksum,
              image.begin() + static_cast<std::ptrdiff_t>(kBlockSize * static_cast<std::size_t>(block)));
    // The cursor moves before the answer goes out, so if the ACK write then fails, the block is
    // still stored and the cursor moved, even though ReadSpecifiedBlock reports false.
    request.m_nNextBlock = block + 1;
    LogPrint(3, __FILE__, __LINE__, "[BLOCK:%X]受信データ[%s]", block, dump.c_str());
    return true;
}

// Answers a received frame with ACK, or with NAK when it failed (a failed read included).
bool HPgCommonCommunication::AnswerBlock(bool received)
{
    const std::uint8_t answer = received ? kAck : kNak;
    if (WriteByte(answer) != kPortSuccess) {
        LogPrint(1, __FILE__, __LINE__, "応答送信失敗![CMD:%02X]", answer);
        return false;
    }
    LogPrint(3, __FILE__, __LINE__, "応答送信成功[CMD:%02X]", answer);
    return true;
}

bool HPgCommonCommunication::WriteSpecifiedBlock(HCommRequest& request)
{
    TRACE_FUNCTION();
    // An out-of-range cursor returns false before anything is sent and sets no error kind.
    const int block = request.m_nNextBlock;
    LogPrint(3, __FILE__, __LINE__, "ブロック書き込み処理開始[BLOCK:%d]", block);
    if (!IsBlockInImage(block))
        return false;
    const BlockFrame frame = BuildBlockFrame(request.m_byPowerOnCommand, block, *request.m_pWorkImage);
    LogPrint(3, __FILE__, __LINE__, "[BLOCK:%X]送信データ[%s]", block, HexDump(frame.data(), kFrameChecksum).c_str());
    request.m_bFrameSent = true;  // even unanswered, or cut short, a frame may have been stored
    // A failed frame write sets no error kind; the caller sees only false.
    if (Write(frame.data(), frame.size()) != kPortSuccess) {
        LogPrint(1, __FILE__, __LINE__, "ブロックデータ送信処理失敗[BLOCK:%d]", block);
        return false;
    }
    LogPrint(3, __FILE__, __LINE__, "ブロックデータ送信処理成功[BLOCK:%d]", block);

    LinkClock().SleepFor(kPauseBeforeAck);
    if (!ReadAcknowledgement(request))
        return false;
    // The cursor moves only on ACK, so calling again resends the same block.
    request.m_nNextBlock = block + 1;
    return true;
}

// The radio's answer to a written block: true for ACK.
bool HPgCommonCommunication::ReadAcknowledgement(HCommRequest& request)
{
    // Read before the cursor advances, so the logs name the block just sent.
    const int block = request.m_nNextBlock;
    std::uint8_t answer = 0;
    const int status = ReadByte(&answer);
    // A line failure gives kCommErrorLine and any other failed read gives kCommErrorTimeout; a NAK
    // or an unexpected byte returns false without an error kind.
    if (status == kPortFailure) {
        LogPrint(1, __FILE__, __LINE__, "ACK受信失敗[BLOCK:%d]", block);
        request.m_nErrorKind = kCommErrorLine;
        return false;
    }
    if (status != kPortSuccess) {
        LogPrint(1, __FILE__, __LINE__, "ACK受信タイムアウト[BLOCK:%d]", block);
        request.m_nErrorKind = kCommErrorTimeout;
        return false;
    }
    if (answer == kAck) {
        LogPrint(3, __FILE__, __LINE__, "ブロックデータ書き込み成功[BLOCK:%d]", block);
        return true;
    }
    if (answer == kNak)
        LogPrint(1, __FILE__, __LINE__, "ブロックデータ書き込み失敗[BLOCK:%d]", block);
    else
        LogPrint(1, __FILE__, __LINE__, "想定外コマンド受信[BLOCK:%d][CMD:%02X]", block, answer);
    return false;
}

bool HPgCommonCommunication::ChangeCloneMode(HCommRequest& request)
{
    TRACE_FUNCTION();
    // Sent once. Write itself reads back the echo unless echo is off.
    const int status = WriteByte(request.m_byModeChangeCommand);
    if (status != kPortSuccess) {
        LogPrint(1, __FILE__, __LINE__, "Mode Change Error[CMD:%d]", request.m_byModeChangeCommand);
        request.m_nErrorKind = status;
        return false;
    }
    return true;
}
