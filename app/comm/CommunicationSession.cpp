#include "CommunicationSession.h"

#include "CommTexts.h"
#include "CommandIds.h"
#include "HLogPrint.h"
#include "HTarnCommunicationDialog.h"
#include "HThreadMessage.h"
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
    std::vector<std::string> lines = TransferResultLines(backups, request.RadioMayBePartlyWritten(result));
    if (request.m_strMessage == CommText::kDownloadStopped)
        lines.push_back(QCoreApplication::translate("CommunicationSession",
                                                    "To download without a backup, switch "
                                                    "off \"Keep backups\" in File > Configure.")
                            .toStdString());
    for (const std::string& line : lines)
        request.m_strMessage += "\n" + line;
}

// Wires the backups into the dialog; gives what keeps an upload's backups. Those are written on
// this, the user-interface thread, where the uploaded image reaches the document: the document's
// own image is read there, before it is replaced. The download's backup is written on the
// transfer's thread from the image the flow reports, which is no part of the document; the flow
// waits for it, so the radio's settings are on disk before its first block is written, and the
// window goes on repainting meanwhile. Without that backup the download stops there.
HTarnCommunicationDialog::UploadedHandler KeepBackups(HTarnCommunicationDialog& dialog, const HImageModel& model,
                                                      const CommSessionBackups& backups)
{
    RadioBackups* kept = backups.backups;
    dialog.SetFinishedHandler([kept](HCommRequest& request, int result) { AddResultLines(request, result, kept); });
    if (kept == nullptr)
        return {};
    dialog.SetRadioReadHandler([kept](const RadioImage& image, int productType) {
        return kept->Keep(image, productType, BackupKind::BeforeDownload).result.Ok();
    });
    return [kept, &model, documentFile = backups.documentFile](const RadioImage& image, int productType) {
        if (DocumentNeedsBackup(model.Image(), documentFile, model.Settings()))
            kept->Keep(model.Image(), model.ProductType, BackupKind::DocumentBeforeUpload);
        kept->Keep(image, productType, BackupKind::Upload);
    };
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
    auto* request = new HCommRequest;  // the dialog deletes it once handled
    PrepareCommRequest(*request, upload ? kCommEventUpload : kCommEventDownload,
                       static_cast<std::uint32_t>(settings.comPort), HPortMap::FromEntries(settings.portMapEntries),
                       static_cast<std::uint32_t>(settings.baudRate), *workImage, *documentImage);

    const auto dialog = std::make_unique<HTarnCommunicationDialog>(
        upload ? HTarnCommunicationDialog::kDirectionUpload : HTarnCommunicationDialog::kDirectionDownload,
        model.Settings(), ui, owner);
    if (settings.lineSource != nullptr)
        dialog->SetLineSource(*settings.lineSource);
    const HTarnCommunicationDialog::UploadedHandler keepUploaded = KeepBackups(*dialog, model, backups);
    dialog->SetUploadedHandler([&model, &uploadedProduct, keepUploaded](const RadioImage& image, int productType) {
        if (keepUploaded)
            keepUploaded(image, productType);
        model.Image() = image;
        if (uploadedProduct)
            uploadedProduct(productType);
    });
    dialog->OnInitDialog();
    dialog->show();
    HLOG(4, "[%s]%03d", "SendMessage", UM_DLGBASE_EVENT);
    dialog->OnEventMessage(request);
    dialog->DestroyWindow();
}
