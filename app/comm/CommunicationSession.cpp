#include "CommunicationSession.h"

#include "CommandIds.h"
#include "HLogPrint.h"
#include "HTarnCommunicationDialog.h"
#include "HThreadMessage.h"
#include "ImageModel.h"

#include <memory>

void RunCommunicationSession(int commandId, HImageModel& model, const CommSessionSettings& settings, UiServices& ui,
                             QWidget* owner, const std::function<void(int)>& uploadedProduct)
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
    dialog->SetUploadedHandler([&model, &uploadedProduct](const RadioImage& image, int productType) {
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
