// Upload and Download: the frame's side of a transfer with the radio.
#include "CMainFrame.h"

#include <QSettings>
#include <QThread>

#include "HLogPrint.h"
#include "ImageModel.h"
#include "NavItems.h"
#include "TarnSettings.h"
#include "comm/CommunicationSession.h"

void CMainFrame::OnMenuRadio(int commandId)
{
    HLOG(3, "[FUNC IN]OnMenuRadio");
    ShowItem(NavItem::General);
    QThread::msleep(100);  // a short pause between storing the view and starting the transfer
    m_context.model.EncodeAllParams();
    const CommSessionSettings link{m_context.settings.comPort, m_context.settings.baudRate,
                                   ReadPortMapEntries(m_context.ini)};
    m_transferRunning = true;
    UpdateEditActions();
    RunCommunicationSession(commandId, m_context.model, link, m_context.ui, this,
                            [this](int productType) { OnUploadedProduct(productType); });
    m_transferRunning = false;
    m_context.model.DecodeAllParams();
    UpdateAllViews();
    OnDocumentReplaced();
    HLOG(3, "[FUNC OUT]OnMenuRadio");
}
