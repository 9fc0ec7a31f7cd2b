// Upload, Download, Download to Several Radios and Set Radio Identity: the frame's side of a
// transfer with the radio.
#include "CMainFrame.h"

#include <QSettings>
#include <QThread>

#include "AppState.h"
#include "CTarnDoc.h"
#include "HComPortList.h"
#include "HLogPrint.h"
#include "ImageModel.h"
#include "NavItems.h"
#include "RadioBackups.h"
#include "SettingsFilePaths.h"
#include "TarnSettingsIni.h"
#include "TranslatedText.h"
#include "UiServices.h"
#include "comm/CommunicationSession.h"
#include "comm/HFleetDownloadDialog.h"
#include "dialogs/HRadioIdentityDialog.h"

void CMainFrame::OnMenuRadio(int commandId)
{
    HLOG(3, "[FUNC IN]OnMenuRadio");
    if (ConfiguredPortCanTransfer())
        RunTransfer(commandId);
    HLOG(3, "[FUNC OUT]OnMenuRadio");
}

void CMainFrame::RunTransfer(int commandId)
{
    ShowItem(NavItem::General);
    QThread::msleep(100);  // a short pause between storing the view and starting the transfer
    m_context.model.EncodeAllParams();
    RadioBackups backups(LocalPath(m_context.document.BackupDirectory()));
    const CommSessionBackups kept{m_context.settings.keepBackups ? &backups : nullptr,
                                  LocalPath(m_context.document.SettingsFileName())};
    m_transferRunning = true;
    UpdateEditActions();
    RunCommunicationSession(commandId, m_context.model, TransferLink(), kept, m_context.ui, this,
                            [this](int productType) { OnUploadedProduct(productType); });
    m_transferRunning = false;
    m_context.model.DecodeAllParams();
    UpdateAllViews();
    OnDocumentReplaced();
}

// A radio cannot answer on a port that the port list would leave out (the console, a missing or
// busy device): rather than wait for it, the user learns why and may choose another port.
bool CMainFrame::ConfiguredPortCanTransfer()
{
    QString reason = WhyConfiguredPortCannotTransfer();
    if (reason.isEmpty()) {
        return true;
    }
    const QString question = tr("COM%1 cannot be used for the transfer:\n%2\n\nChoose the port in the "
                                "Configuration dialog now?")
                                 .arg(m_context.settings.comPort)
                                 .arg(reason);
    if (m_context.ui.ShowMessage(question, {MessageButtons::YesNo, MessageIcon::Exclamation}) != MessageAnswer::Yes ||
        !OnConfigure()) {
        return false;
    }
    reason = WhyConfiguredPortCannotTransfer();
    if (!reason.isEmpty()) {
        m_context.ui.ShowMessage(
            tr("COM%1 cannot be used for the transfer:\n%2").arg(m_context.settings.comPort).arg(reason),
            {MessageButtons::Ok, MessageIcon::Stop});
    }
    return reason.isEmpty();
}

// The port and baud rate of the next transfer; the port map is read again each time, so that a
// corrected entry works at once.
CommSessionSettings CMainFrame::TransferLink() const
{
    return CommSessionSettings{m_context.settings.comPort, m_context.settings.baudRate,
                               ReadPortMapEntries(m_context.ini)};
}

QString CMainFrame::WhyConfiguredPortCannotTransfer() const
{
    HComPortList ports(m_context.ports, HPortMap::FromEntries(ReadPortMapEntries(m_context.ini)));
    ports.Discover();
    return TranslatedText(ports.WhyUnusable(m_context.settings.comPort));
}

// The radio's identity never touches the document: the dialog reads and writes the radio alone,
// with the link and the backups of Upload and Download.
void CMainFrame::OnSetRadioIdentity()
{
    if (!ConfiguredPortCanTransfer())
        return;
    RadioBackups backups(LocalPath(m_context.document.BackupDirectory()));
    HRadioIdentityDialog dialog([this] { return TransferLink(); }, m_context.settings.keepBackups ? &backups : nullptr,
                                m_context.state.maintenanceMode, m_context.ui, this);
    m_context.ui.RunModalDialog(dialog);
}

// The settings the radios take are the document's with the visible view's edits stored, as a
// Download takes them; the document itself is not changed.
void CMainFrame::OnDownloadToSeveralRadios()
{
    ShowItem(NavItem::General);
    m_context.model.EncodeAllParams();
    const FleetSettings backups{.backupFolder = LocalPath(m_context.document.BackupDirectory()),
                                .keepBackups = m_context.settings.keepBackups};
    HFleetDownloadDialog dialog(
        m_context.model, [this] { return TransferLink(); }, m_context.ports, backups, this);
    m_context.ui.RunModalDialog(dialog);
}
