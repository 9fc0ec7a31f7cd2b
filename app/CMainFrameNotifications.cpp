// How the frame switches the right-hand views and answers the notifications of the views, the
// tree and the radio link.
#include "CMainFrame.h"

#include <QResizeEvent>

#include "AppState.h"
#include "HChannelParams.h"
#include "HLeftTreeView.h"
#include "HLogPrint.h"
#include "HSwitchSplitter.h"
#include "ImageModel.h"
#include "NavItems.h"
#include "NavTarget.h"
#include "ProductNames.h"
#include "views/RightHandView.h"

// An id that does not resolve is ignored before anything is stored or switched.
void CMainFrame::ShowItem(int navItemId)
{
    const NavTarget target = ResolveNavItem(navItemId, m_context.model);
    if (!target.valid) {
        return;
    }
    // The shown view's edits are stored before the splitter switches away from it.
    StoreShownView(true);
    RightHandView* view = View(target.view);
    // m_viewNumbers is indexed by ViewKind and gives the splitter's number for that view.
    m_splitter->ShowView(m_viewNumbers[static_cast<std::size_t>(target.view)]);
    // The view is looked up separately and may be null; the splitter still switches, but no data
    // is sent.
    if (target.sendsShow && view) {
        ShowViewData(*view, target.data);
    }
    // Only targets marked becomesCurrent replace m_currentItem, which resizeEvent later reads.
    if (target.becomesCurrent) {
        m_currentItem = navItemId;
    }
}

void CMainFrame::ShowViewData(RightHandView& view, const ViewShowData& data)
{
    HLOG(4, "[%s]%03d", "SendMessage", UM_VIEW_SHOW);
    view.OnViewShow(data);
}

// The grid's height follows the window, so a shown channel table is handed to it again.
void CMainFrame::resizeEvent(QResizeEvent* event)
{
    // This test relies on the channel-table items having consecutive NavItem ids from ExpChannel
    // to Canada.
    if (m_currentItem >= NavItem::ExpChannel && m_currentItem <= NavItem::Canada) {
        if (RightHandView* grid = View(ViewKind::Channels)) {
            ShowViewData(*grid, ResolveNavItem(m_currentItem, m_context.model).data);
        }
    }
    QMainWindow::resizeEvent(event);
}

void CMainFrame::OnTreeLabel(const ChannelNotice& notice)
{
    const int itemId = ChannelItemId(notice.groupCode, notice.channelIndex);
    // An itemId of 0 means the channel has no tree item; only enable changes relabel a tree item.
    if (notice.kind != ChannelNotice::kChannelEnableChanged || itemId == 0 || !m_treeView) {
        return;
    }
    const HChannelParams* table = m_context.model.ChannelTable(notice.groupCode);
    m_treeView->SetItemText(itemId, ChannelItemLabel(*table, notice.channelIndex));
}

void CMainFrame::OnTreeSelect(int groupCode, int channelIndex)
{
    const int itemId = ChannelItemId(groupCode, channelIndex);
    if (itemId != 0 && m_treeView) {
        m_treeView->SelectItem(itemId);
    }
}

void CMainFrame::OnTreeRebuild()
{
    if (m_treeView) {
        m_treeView->RebuildKeepingSelection();
    }
}

// Gives the document the uploaded product and a pseudo file name, then shows that name in the
// title.
void CMainFrame::OnUploadedProduct(int productType)
{
    m_context.model.ProductType = productType;
    m_context.state.currentFileName = UploadPseudoName(productType);
    SetDocumentTitle(m_context.state.currentFileName);
}
