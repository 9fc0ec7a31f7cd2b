#include "CommunicationSession.h"

#include "CommTexts.h"
#include "CommandIds.h"
#include "HLogPrint.h"
#include "HTarnCommunicationDialog.h"
#include "HThreadMessage.h"
#include "IdentityTexts.h"
#include "ImageModel.h"
#include "RadioBackups.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

// The lines that a transfer's result message gets: about the backups (when it kept them), the
// way out of a download that stopped for want of its backup, and the partly written radio.
void AddResultLines(HCommRequest& request, int result, const RadioBackups* backups)
{
    std::vector<ShownText> lines{request.m_message};
    for (ShownText& line : TransferResultLines(backups, request.RadioMayBePartlyWritten(result)))
        lines.push_back(std::move(line));
    if (request.m_message.text == CommText::kDownloadStopped)
        lines.push_back(ShownValue(QCoreApplication::translate("CommunicationSession",
                                                               "To download without a backup, switch "
                                                               "off \"Keep backups\" in File > Configure.")
                                       .toStdString()));
    request.m_message = ShownLines(std::move(lines));
}

// Wires the backup of the radio's image before it is written, and the result lines, into the
// dialog. That backup is written on the transfer's thread from the image the flow reports, which is
// no part of the document; the flow waits for it, so the radio's settings are on disk before its
// first block is written, and the window goes on repainting meanwhile. Without that backup the
// download stops there.
void KeepRadioImages(HTarnCommunicationDialog& dialog, RadioBackups* kept)
{
    dialog.AddFinishedHandler([kept](HCommRequest& request, int result) { AddResultLines(request, result, kept); });
    if (kept == nullptr)
        return;
    dialog.SetRadioReadHandler([kept](const RadioImage& image, int productType) {
        return kept->Keep(image, productType, BackupKind::BeforeDownload).result.Ok();
    });
}

// Wires the backups into the dialog; gives what keeps an upload's backups. Those are written on
// this, the user-interface thread, where the uploaded image reaches the document: the document's
// own image is read there, before it is replaced.
HTarnCommunicationDialog::UploadedHandler KeepBackups(HTarnCommunicationDialog& dialog, const HImageModel& model,
                                                      const CommSessionBackups& backups)
{
    RadioBackups* kept = backups.backups;
    KeepRadioImages(dialog, kept);
    if (kept == nullptr)
        return {};
    return [kept, &model, documentFile = backups.documentFile](const RadioImage& image, int productType) {
        if (DocumentNeedsBackup(model.Image(), documentFile, model.Settings()))
            kept->Keep(model.Image(), model.ProductType, BackupKind::DocumentBeforeUpload);
        kept->Keep(image, productType, BackupKind::Upload);
    };
}

// After a download, the line naming the MMSI that the radio kept in place of the document's.
void TellKeptMmsi(HTarnCommunicationDialog& dialog)
{
    dialog.AddFinishedHandler([](HCommRequest& request, int result) {
        if (result != 0 || request.m_nEvent != kCommEventDownload)
            return;
        const RadioImage& document = *request.m_pDocumentImage;
        if (const std::optional<std::string> kept = KeptMmsi(document, *request.m_pWorkImage))
            request.m_message = ShownLines(
                {request.m_message, ShownValue(IdentityTexts::KeptMmsiLine(*kept, RadioIdentityOf(document).mmsi))});
    });
}

// Runs the request in a new communication dialog of the direction over the owner and destroys
// the dialog once the user has closed the result message; the dialog deletes the request.
// prepare wires the dialog's handlers before the transfer starts.
void RunInDialog(HCommRequest* request, int direction, const HModelSettings& modelSettings,
                 const CommSessionSettings& settings, UiServices& ui, QWidget* owner,
                 const std::function<void(HTarnCommunicationDialog&)>& prepare)
{
    const auto dialog = std::make_unique<HTarnCommunicationDialog>(direction, modelSettings, ui, owner);
    if (settings.lineSource != nullptr)
        dialog->SetLineSource(*settings.lineSource);
    prepare(*dialog);
    dialog->OnInitDialog();
    dialog->show();
    HLOG(4, "[%s]%03d", "SendMessage", UM_DLGBASE_EVENT);
    dialog->OnEventMessage(request);
    dialog->DestroyWindow();
}

HCommRequest* NewRequest(int event, const CommSessionSettings& settings, RadioImage& workImage,
                         RadioImage& documentImage)
{
    auto* request = new HCommRequest;
    PrepareCommRequest(*request, event, static_cast<std::uint32_t>(settings.comPort),
                       HPortMap::FromEntries(settings.portMapEntries), static_cast<std::uint32_t>(settings.baudRate),
                       workImage, documentImage);
    return request;
}

}  // namespace

void RunCommunicationSession(int commandId, HImageModel& model, const CommSessionSettings& settings,
                             const CommSessionBackups& backups, UiServices& ui, QWidget* owner,
                             const std::function<void(int)>& uploadedProduct)
{
    if (commandId != CommandId::RadioUpload && commandId != CommandId::RadioDownload)
        return;
    const bool upload = commandId == CommandId::RadioUpload;
    // The transfer runs on a thread of its own (HTarnCommunicationDialog::RunWhileRepainting). The
    // document is touched on this, the user-interface thread, only: the transfer works on a copy
    // of the document's image and settings, and an uploaded image comes back here through the
    // dialog's handler, as the product type does.
    const auto workImage = std::make_unique<RadioImage>();
    const auto documentImage = std::make_unique<RadioImage>(model.Image());
    HCommRequest* request = NewRequest(upload ? kCommEventUpload : kCommEventDownload, settings, *workImage,
                                       *documentImage);
    const int direction = upload ? HTarnCommunicationDialog::kDirectionUpload
                                 : HTarnCommunicationDialog::kDirectionDownload;
    RunInDialog(request, direction, model.Settings(), settings, ui, owner, [&](HTarnCommunicationDialog& dialog) {
        TellKeptMmsi(dialog);
        const HTarnCommunicationDialog::UploadedHandler keepUploaded = KeepBackups(dialog, model, backups);
        dialog.SetUploadedHandler([&model, &uploadedProduct, keepUploaded](const RadioImage& image, int productType) {
            if (keepUploaded)
                keepUploaded(image, productType);
            model.Image() = image;
            if (uploadedProduct)
                uploadedProduct(productType);
        });
    });
}

int RunIdentitySession(const std::optional<HRadioIdentityChange>& change, const CommSessionSettings& settings,
                       RadioBackups* backups, UiServices& ui, QWidget* owner, RadioImage& radioImage,
                       const HTarnCommunicationDialog::FinishedHandler& describe)
{
    RadioImage noDocument{};  // the radio's identity is written from the change alone
    HCommRequest* request = NewRequest(change ? kCommEventIdentity : kCommEventUpload, settings, radioImage,
                                       noDocument);
    if (change)
        request->m_clIdentityChange = *change;
    int result = 1;
    const int direction = change ? HTarnCommunicationDialog::kDirectionDownload
                                 : HTarnCommunicationDialog::kDirectionUpload;
    RunInDialog(request, direction, HModelSettings{}, settings, ui, owner, [&](HTarnCommunicationDialog& dialog) {
        dialog.AddFinishedHandler([&result, &describe](HCommRequest& finished, int flowResult) {
            result = flowResult;
            if (describe)
                describe(finished, flowResult);
        });
        KeepRadioImages(dialog, backups);
        if (backups == nullptr)
            return;
        dialog.SetUploadedHandler([backups](const RadioImage& image, int productType) {
            backups->Keep(image, productType, BackupKind::Upload);
        });
    });
    return result;
}
