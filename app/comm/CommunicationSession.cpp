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
    const auto workImage = std::make_unique<RadioImage>();
    auto* request = new HCommRequest;  // the dialog deletes it once handled
    PrepareCommRequest(*request, upload ? kCommEventUpload : kCommEventDownload,
                       static_cast<std::uint32_t>(settings.comPort), HPortMap::FromEntries(settings.portMapEntries),
                       static_cast<std::uint32_t>(settings.baudRate), *workImage, model.Image());

    const auto dialog = std::make_unique<HTarnCommunicationDialog>(
        upload ? HTarnCommunicationDialog::kDirectionUpload : HTarnCommunicationDialog::kDirectionDownload, model, ui,
        owner);
    dialog->SetUploadedProductHandler(uploadedProduct);
    dialog->OnInitDialog();
    dialog->show();
    HLOG(4, "[%s]%03d", "SendMessage", UM_DLGBASE_EVENT);
    dialog->OnEventMessage(request);
    dialog->DestroyWindow();
}
