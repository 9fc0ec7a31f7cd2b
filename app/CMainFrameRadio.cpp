// Upload and Download: the frame's side of a transfer with the radio.
#include "CMainFrame.h"

#include "ImageModel.h"
#include "NavItems.h"

void CMainFrame::OnMenuRadio(int commandId)
{
    ShowItem(NavItem::General);
    m_context.model.EncodeAllParams();
    RunCommunicationDialog(commandId);
    m_context.model.DecodeAllParams();
    UpdateAllViews();
}

// PLACEHOLDER until the communication dialog lands in app/comm.
void CMainFrame::RunCommunicationDialog(int) {}
