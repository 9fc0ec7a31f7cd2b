/*
 * Runs the radio's upload, download and identity flows over the common communication base. Each
 * flow opens the port and reaches clone mode through Connect, reads every block into the work
 * image, then checks the image with CheckProduct. An upload stops there and hands the image to the
 * observer. A download, and the identity flow built on it, rewinds the block cursor, lets the
 * observer keep the radio's image, changes the image and writes every block back. The request
 * carries the state the steps share: the block cursor, the error kind, the message and both
 * images.
 */
#include "HTarnCommunication.h"

#include "CommTexts.h"
#include "HLogPrint.h"
#include "ImageMap.h"
#include "SettingsTransfer.h"
#include "StringFormat.h"

#include <chrono>

namespace {

// The progress bar runs 0..N for an upload but 0..2N for a download, where the reads fill the
// first half and the writes the second, e.g. with N blocks, write k shows as N + k.
constexpr int kUploadProgressEnd = static_cast<int>(kBlockCount);
constexpr int kDownloadProgressEnd = 2 * static_cast<int>(kBlockCount);
// Slept on the line source's clock, as the protocol's other pauses are.
constexpr auto kPauseBeforeMerge = std::chrono::milliseconds(100);

}  // namespace

HTarnCommunication::HTarnCommunication(HCommObserver& observer, const HModelSettings& settings)
    : HPgCommonCommunication(observer), m_settings(settings)
{
}

int HTarnCommunication::OnUploadEvent(HCommRequest& request)
{
    LogPrint(3, __FILE__, __LINE__, "アップロードイベント");
    Observer().SetProgressRange(0, kUploadProgressEnd);
    // Short-circuits: nothing is read unless Connect succeeded, and the product check below runs
    // only on a complete image.
    const bool received = Connect(request, Direction::Upload) && ReadAllBlocks(request);
    if (received && !CheckProduct(request)) {
        LogPrint(1, __FILE__, __LINE__, "仕様選択情報が異なっています。ダウンロードを行いません。");
        return CloseAndFail();
    }
    if (!received) {
        LogPrint(3, __FILE__, __LINE__, "アップロード失敗");
        return CloseAndFail();
    }

    LogPrint(3, __FILE__, __LINE__, "アップロード成功");
    request.m_message = CommText::Message(CommText::kUploadComplete);
    LogPrint(3, __FILE__, __LINE__, "アップロード成功。データを保存します。");
    // The port is closed before the observer takes the image.
    Close();
    // The product check has let only the two known product numbers through.
    const RadioImage& radio = *request.m_pWorkImage;
    Observer().Uploaded(radio, ProductTypeOfNumber(ProductNumberOf(radio)).value_or(kProductType62A));
    HLOG(4, "[%s]%03d", "SendMessage", UM_UPLOADED_PRODUCT);
    return 0;
}

int HTarnCommunication::OnDownloadEvent(HCommRequest& request)
{
    LogPrint(3, __FILE__, __LINE__, "ダウンロードイベント");
    Observer().SetProgressRange(0, kDownloadProgressEnd);
    // Reset before anything can fail, so after a failed read m_nWrittenBlocks reads 0.
    request.m_nWrittenBlocks = 0;
    request.m_bFrameSent = false;
    if (!Connect(request, Direction::Download) || !ReadAllBlocks(request)) {
        LogPrint(1, __FILE__, __LINE__, "アップロード失敗");
        return CloseAndFail();
    }
    LogPrint(3, __FILE__, __LINE__, "アップロード成功");

    Observer().ShowStatus(CommText::kStartingDownload);
    // The reads left the cursor past the last block; the writes begin again at block 0.
    request.m_nNextBlock = 0;
    if (!CheckProduct(request)) {
        LogPrint(1, __FILE__, __LINE__, "仕様選択情報が異なっています。ダウンロードを行いません。");
        return CloseAndFail();
    }
    const RadioImage& radio = *request.m_pWorkImage;
    // For a download whose document expects no product number, an unknown number gives no type and
    // the document's own type is used instead.
    if (!Observer().RadioImageRead(radio,
                                   ProductTypeOfNumber(ProductNumberOf(radio)).value_or(m_settings.ProductType))) {
        LogPrint(1, __FILE__, __LINE__, "The radio's settings could not be kept: nothing is written");
        request.m_message = CommText::Message(CommText::kDownloadStopped);
        return CloseAndFail();
    }
    // The order is fixed: the observer keeps the radio's unchanged image before it is merged or
    // changed and written.
    LinkClock().SleepFor(kPauseBeforeMerge);
    ChangeRadioImage(request);
    if (!ChangeCloneMode(request)) {
        request.m_message = CommText::Message(CommText::kCommunicationError);
        return CloseAndFail();
    }
    if (!WriteAllBlocks(request)) {
        LogPrint(1, __FILE__, __LINE__, "ダウンロード失敗");
        return CloseAndFail();
    }
    LogPrint(3, __FILE__, __LINE__, "ダウンロード成功");
    request.m_message = CommText::Message(CommText::kDownloadComplete);
    Close();
    return 0;
}

int HTarnCommunication::OnSpareEvent(HCommRequest&)
{
    LogPrint(3, __FILE__, __LINE__, "ダウンロードイベント");
    return 0;
}

int HTarnCommunication::OnIdentityEvent(HCommRequest& request)
{
    LogPrint(3, __FILE__, __LINE__, "Identity event");
    // Cleared first, so a flow that fails before the identity check leaves None rather than a
    // refusal from an earlier request.
    request.m_eIdentityRefusal = IdentityRefusal::None;
    // Runs the download flow with the event still the identity event, so CheckProduct asks for the
    // radio's consent and ChangeRadioImage applies only the identity change.
    const int result = OnDownloadEvent(request);
    // Replaces the download's completion message only on success.
    if (result == 0)
        request.m_message = CommText::Message(CommText::kIdentityWritten);
    return result;
}

int HTarnCommunication::RunEvent(HCommRequest& request)
{
    switch (request.m_nEvent) {
    case kCommEventUpload:
        return OnUploadEvent(request);
    case kCommEventDownload:
        return OnDownloadEvent(request);
    case kCommEventIdentity:
        return OnIdentityEvent(request);
    default:
        return 1;
    }
}

bool HTarnCommunication::CheckProduct(HCommRequest& request)
{
    const RadioImage& radio = *request.m_pWorkImage;
    const std::uint16_t number = ProductNumberOf(radio);
    bool accepted = true;
    bool numberAcceptable = ProductTypeOfNumber(number).has_value();
    // For a download the product number must match the document's, not merely be known.
    if (request.m_nEvent == kCommEventDownload) {
        const RadioImage& document = *request.m_pDocumentImage;
        if (SelectionFlagOf(radio) != SelectionFlagOf(document)) {
            LogPrint(1, __FILE__, __LINE__, "仕様選択情報が異なっています。");
            request.m_message = CommText::Message(CommText::kProductTypeMismatch);
            accepted = false;
        }
        // A document whose product type was never checked accepts any number.
        const std::uint16_t expected = ProductNumberOfType(m_settings.ProductType);
        // For example, an expected number of 0 accepts any radio, even one whose number maps to no
        // product type.
        numberAcceptable = expected == 0 || number == expected;
    }
    // When both checks fail, this message replaces the selection-flag message set above.
    if (!numberAcceptable) {
        LogPrint(1, __FILE__, __LINE__, "Product Numberが異常です。");
        request.m_message = CommText::Message(CommText::kProductNumberMismatch);
        accepted = false;
    }
    // The identity consent is asked only after the product checks passed, so its refusal message
    // never replaces theirs.
    return accepted && (request.m_nEvent != kCommEventIdentity || AcceptIdentityChange(request));
}

void HTarnCommunication::MergeForDownload(HCommRequest& request)
{
    ::MergeForDownload(*request.m_pDocumentImage, *request.m_pWorkImage, m_settings);
}

bool HTarnCommunication::AcceptIdentityChange(HCommRequest& request)
{
    const RadioImage& radio = *request.m_pWorkImage;
    request.m_eIdentityRefusal = CheckIdentityChange(radio, request.m_clIdentityChange);
    if (request.m_eIdentityRefusal == IdentityRefusal::None)
        return true;
    const bool alreadySet = request.m_eIdentityRefusal == IdentityRefusal::MmsiAlreadySet;
    const std::string mmsi = RadioIdentityOf(radio).mmsi;
    // The refusal text is filled with the MMSI the radio already holds.
    request.m_message = ShownValue(
        StringFormat(alreadySet ? CommText::kMmsiAlreadySet : CommText::kOtherRadio, mmsi.c_str()));
    LogPrint(1, __FILE__, __LINE__, "Identity change refused: %s", request.m_message.text.c_str());
    return false;
}

void HTarnCommunication::ChangeRadioImage(HCommRequest& request)
{
    if (request.m_nEvent == kCommEventIdentity)
        ApplyIdentityChange(*request.m_pWorkImage, request.m_clIdentityChange);
    else
        MergeForDownload(request);
}

// Opens the port and brings the radio into clone mode; on failure sets the message.
bool HTarnCommunication::Connect(HCommRequest& request, Direction direction)
{
    if (!OpenPort(request)) {
        // Two lines: the generic open error, then why the last Open refused the device at its
        // path.
        request.m_message = ShownLines(
            {CommText::Message(CommText::kPortOpenError), GetRefusal().Shown(GetDevicePath())});
        return false;
    }
    if (SetCloneMode(request))
        return true;
    // SetCloneMode records the kind of failure in the request, and the message follows it.
    switch (request.m_nErrorKind) {
    case kCommErrorLine:
        request.m_message = CommText::Message(CommText::kCommunicationError);
        break;
    case kCommErrorTimeout:
        request.m_message = CommText::Message(CommText::kTimeOut);
        break;
    default:
        // An unclassified failure reads as a radio that is switched off when uploading, and as a
        // time-out when downloading.
        request.m_message = CommText::Message(direction == Direction::Upload ? CommText::kSwitchRadioOn
                                                                             : CommText::kTimeOut);
        break;
    }
    return false;
}

// Reads the blocks from the cursor on (block 0 may have come with the clone-mode probe).
bool HTarnCommunication::ReadAllBlocks(HCommRequest& request)
{
    // Starts at the cursor, so with block 0 already read from the probe the loop reads blocks
    // 1..N-1; a cursor at N reads nothing.
    for (int block = request.m_nNextBlock; block < static_cast<int>(kBlockCount); ++block) {
        if (!ReadSpecifiedBlock(request)) {
            request.m_message = CommText::Message(CommText::kCommunicationError);
            return false;
        }
        Observer().SetProgressPos(block);
    }
    return true;
}

bool HTarnCommunication::WriteAllBlocks(HCommRequest& request)
{
    for (int block = 0; block < static_cast<int>(kBlockCount); ++block) {
        if (!WriteSpecifiedBlock(request)) {
            request.m_message = CommText::Message(CommText::kCommunicationError);
            return false;
        }
        // Counts completed writes, so a failure at block k leaves k.
        request.m_nWrittenBlocks = block + 1;
        Observer().SetProgressPos(kUploadProgressEnd + block);
    }
    return true;
}

int HTarnCommunication::CloseAndFail()
{
    // Every failing path closes the port before returning 1.
    Close();
    return 1;
}

void PrepareCommRequest(HCommRequest& request, int event, std::uint32_t portNumber, const HPortMap& portMap,
                        std::uint32_t baudRate, RadioImage& workImage, RadioImage& documentImage)
{
    request.m_nEvent = event;
    // Cleared so an error kind from an earlier transfer cannot pick the message of this one.
    request.m_nErrorKind = 0;
    request.m_dwPortNumber = portNumber;
    request.m_clPortMap = portMap;
    // Clamped as Open clamps, so port numbers 0 and 300 look up the remembered types of ports 1
    // and 256.
    request.m_nPortType = RememberedPortTypeFor(portMap.DevicePath(HSerialPort::ClampedPortNumber(portNumber)));
    request.m_dwBaudRate = baudRate;
    request.m_pWorkImage = &workImage;
    request.m_pDocumentImage = &documentImage;
    request.m_byPowerOnCommand = kCommandPowerOn;
    request.m_byCheckCommand = kCommandCheck;
    request.m_bySendCommand = kCommandSend;
    request.m_byModeChangeCommand = kCommandModeChange;
}
