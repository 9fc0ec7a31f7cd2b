// Upload, Download and Set Radio Identity: the frame's side of a transfer with the radio.
#include "CMainFrame.h"

#include <QSettings>
#include <QThread>

#include "AppState.h"
#include "CTarnDoc.h"
#include "HLogPrint.h"
#include "ImageModel.h"
#include "NavItems.h"
#include "RadioBackups.h"
#include "SettingsFilePaths.h"
#include "TarnSettings.h"
#include "UiServices.h"
#include "comm/CommunicationSession.h"
#include "dialogs/HRadioIdentityDialog.h"

void CMainFrame::OnMenuRadio(int commandId)
{
    HLOG(3, "[FUNC IN]OnMenuRadio");
    ShowItem(NavItem::General);
    QThread::msleep(100);  // a short pause between storing the view and starting the transfer
    m_context.model.EncodeAllParams();
    const CommSessionSettings link{m_context.settings.comPort, m_context.settings.baudRate,
                                   ReadPortMapEntries(m_context.ini)};
    RadioBackups backups(LocalPath(m_context.document.BackupDirectory()));
    const CommSessionBackups kept{&backups, LocalPath(m_context.document.SettingsFileName())};
    m_transferRunning = true;
    UpdateEditActions();
    RunCommunicationSession(commandId, m_context.model, link, kept, m_context.ui, this,
                            [this](int productType) { OnUploadedProduct(productType); });
    m_transferRunning = false;
    m_context.model.DecodeAllParams();
    UpdateAllViews();
    OnDocumentReplaced();
    HLOG(3, "[FUNC OUT]OnMenuRadio");
}

// The radio's identity never touches the document: the dialog reads and writes the radio alone,
// with the link and the backups of Upload and Download.
void CMainFrame::OnSetRadioIdentity()
{
    const auto link = [this] {
        return CommSessionSettings{m_context.settings.comPort, m_context.settings.baudRate,
                                   ReadPortMapEntries(m_context.ini)};
    };
    RadioBackups backups(LocalPath(m_context.document.BackupDirectory()));
    HRadioIdentityDialog dialog(link, &backups, m_context.state.maintenanceMode, m_context.ui, this);
    m_context.ui.RunModalDialog(dialog);
}
