/*
 * Builds the navigation tree from the image model and keeps bookkeeping beside the widget: a node
 * list whose id is its place plus one, a map from nav item id to node, and its reverse. Each tree
 * item stores its node id in its data, so a selection turns back into a nav item id for the host.
 * A document update rebuilds everything from the group enable fields and each group's channel
 * table.
 */
#include "HLeftTreeView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <map>
#include <utility>

#include "ChannelGroup.h"
#include "HAvailableChannelParams.h"
#include "HChannelParams.h"
#include "ImageModel.h"
#include "NavItems.h"
#include "TreeHost.h"

namespace {

constexpr int kNodeIdRole = Qt::UserRole;

bool IsGroupEnabled(const HImageModel& model, int field)
{
    // A group counts as enabled when its field in the available channel parameters is nonzero.
    return model.AvailableChannel().GetValue(field) != 0;
}

}  // namespace

HLeftTreeView::HLeftTreeView(HImageModel& model, TreeHost& host, QWidget* parent)
    : QTreeWidget(parent), m_model(model), m_host(host)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // A screen reader names the tree, and says its heading with each item.
    setAccessibleName(tr("Settings"));
    setHeaderLabel(accessibleName());
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { OnCurrentItemChanged(current); });
}

void HLeftTreeView::OnDocumentUpdate()
{
    Rebuild();
    // The host is given the tree only once, after the tree first holds items.
    if (!m_registered) {
        m_registered = true;
        m_host.SetTreeView(this);
    }
}

void HLeftTreeView::Rebuild()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setRootIsDecorated(true);  // buttons and lines at the root
    DeleteAll();
    InsertItems();
    QApplication::restoreOverrideCursor();
}

void HLeftTreeView::DeleteAll()
{
    // The flag is up while clear() runs, so the current-item change caused by removing the items
    // does not ask the host to show a view.
    m_rebuilding = true;
    clear();
    m_nodes.clear();
    m_rebuilding = false;
    m_itemToNode.clear();
    m_nodeToItem.clear();
}

void HLeftTreeView::InsertItems()
{
    using Field = HAvailableChannelParams::Field;
    const bool usa = IsGroupEnabled(m_model, Field::kUsaEnable);
    const bool intl = IsGroupEnabled(m_model, Field::kIntlEnable);
    const bool canada = IsGroupEnabled(m_model, Field::kCanadaEnable);
    const bool exp = IsGroupEnabled(m_model, Field::kExpEnable);
    // Weather needs both the model offering it and its group enable.
    const bool weather = m_model.OffersWeather() && IsGroupEnabled(m_model, Field::kWxEnable);

    // Parents go in before their children because InsertItem looks the parent up in the map. A
    // parent not yet inserted would put the child at the top level.
    InsertItem(NavItem::General, 0, tr("General"));
    InsertItem(NavItem::ProgrammableChannel, 0, tr("Programmable Channel"));
    if (exp) {
        InsertItem(NavItem::ExpChannel, 0, tr("EXP Channel"));
    }
    InsertItem(NavItem::AvailableChGroupSetup, NavItem::General, tr("Available CH Group Setup"));
    InsertItem(NavItem::CommonSetup, NavItem::General, tr("Common Setup"));
    InsertItem(NavItem::AtisSetup, NavItem::General, tr("ATIS Setup"));

    struct GroupBranch {
        bool present;
        int itemId;
        const char* label;
    };
    const GroupBranch groups[] = {
        {usa, NavItem::Usa, "USA"},
        {intl, NavItem::Intl, "INTL"},
        {canada, NavItem::Canada, "CANADA"},
        {weather, NavItem::Weather, QT_TR_NOOP("Weather")},
    };
    for (const GroupBranch& group : groups) {
        if (group.present) {
            InsertItem(group.itemId, NavItem::ProgrammableChannel, tr(group.label));
        }
    }

    struct ChannelBranch {
        bool present;
        int groupCode;
        int parentItemId;
    };
    const ChannelBranch channels[] = {
        {usa, kGroupUsa, NavItem::Usa},
        {intl, kGroupIntl, NavItem::Intl},
        {canada, kGroupCanada, NavItem::Canada},
        {exp, kGroupExp, NavItem::ExpChannel},
    };
    // Weather has no channel list. EXP channels hang under the top-level EXP Channel item, and the
    // others hang under their group.
    for (const ChannelBranch& branch : channels) {
        if (!branch.present) {
            continue;
        }
        const HChannelParams& table = *m_model.ChannelTable(branch.groupCode);
        for (int i = 0; i < table.GetChannelCount(); ++i) {
            InsertItem(ChannelItemId(branch.groupCode, i), branch.parentItemId, ChannelItemLabel(table, i));
        }
    }
}

void HLeftTreeView::InsertItem(int navItemId, int parentItemId, const QString& label)
{
    const auto parentNode = m_itemToNode.find(parentItemId);
    // A parent id with no node yields 0, and the item goes to the top level.
    const int parentNodeId = parentNode == m_itemToNode.end() ? 0 : parentNode->second;
    const int nodeId = NextFreeNodeId();
    QTreeWidgetItem* parentItem = parentNodeId == 0 ? nullptr : FindTreeItemOfNode(parentNodeId);
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
    item->setText(0, label);
    item->setData(0, kNodeIdRole, nodeId);
    // If a nav item id is repeated, the maps point to the newest node, and FindItem no longer
    // reaches the older item.
    m_nodes.push_back({nodeId, parentNodeId, label, item});
    m_itemToNode[navItemId] = nodeId;
    m_nodeToItem[nodeId] = navItemId;
}

// Nodes are only ever added, and removed all at once, so the ids in use are 1 to the node count
// and node n sits at place n - 1 of the list.
int HLeftTreeView::NextFreeNodeId() const
{
    return static_cast<int>(m_nodes.size()) + 1;
}

QTreeWidgetItem* HLeftTreeView::FindTreeItemOfNode(int nodeId) const
{
    const bool known = nodeId >= 1 && static_cast<std::size_t>(nodeId) <= m_nodes.size();
    return known ? m_nodes[static_cast<std::size_t>(nodeId) - 1].item : nullptr;
}

QTreeWidgetItem* HLeftTreeView::FindItem(int navItemId) const
{
    const auto node = m_itemToNode.find(navItemId);
    return node == m_itemToNode.end() ? nullptr : FindTreeItemOfNode(node->second);
}

int HLeftTreeView::SelectedItemId() const
{
    const QTreeWidgetItem* item = currentItem();
    // An item that is current but not selected, as after clearSelection(), counts as none.
    if (!item || !item->isSelected()) {
        return 0;
    }
    const auto navItem = m_nodeToItem.find(item->data(0, kNodeIdRole).toInt());
    return navItem == m_nodeToItem.end() ? 0 : navItem->second;
}

// Measuring a label as the view lays it out is slow, and there are some 300 of them, the marine
// groups sharing most: each label is ranked once at each depth by the advance of its text, and
// only those that may be the widest are measured.
int HLeftTreeView::WidthForLabels() const
{
    constexpr int kRoundingSlack = 2;  // pixels by which the layout may round a text's advance
    struct Label {
        int indent;
        const QTreeWidgetItem* item;
        int reach = 0;
    };
    std::map<std::pair<int, QString>, Label> labels;  // by depth and text
    for (QTreeWidgetItemIterator it(const_cast<HLeftTreeView*>(this)); *it; ++it) {
        // Depth counts ancestors, plus one when the root is decorated. With an indentation of 20,
        // a channel under USA under Programmable Channel sits at 3 x 20 = 60 pixels.
        int depth = rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent()) {
            ++depth;
        }
        // try_emplace keeps the first item of each depth and text, so a label repeated across
        // groups is measured once.
        labels.try_emplace({depth, (*it)->text(0)}, Label{depth * indentation(), *it});
    }
    const QFontMetrics metrics = fontMetrics();
    int farthest = 0;
    for (auto& [depthAndText, label] : labels) {
        label.reach = label.indent + metrics.horizontalAdvance(depthAndText.second);
        farthest = std::max(farthest, label.reach);
    }
    int widest = 0;
    for (const auto& [depthAndText, label] : labels) {
        // Only labels within the slack of the farthest reach get the slow measure. With a farthest
        // reach of 250, that means those reaching 248 or more.
        if (label.reach >= farthest - kRoundingSlack) {
            widest = std::max(widest, label.indent + sizeHintForIndex(indexFromItem(label.item)).width());
        }
    }
    // The frame on both sides and a vertical scroll bar's width are added to the widest label.
    return widest + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void HLeftTreeView::SetItemText(int navItemId, const QString& text)
{
    if (QTreeWidgetItem* item = FindItem(navItemId)) {
        item->setText(0, text);
        // The item was found, so this lookup succeeds. The stored node label is kept in step with
        // the shown text.
        const auto node = m_itemToNode.find(navItemId);
        for (Node& entry : m_nodes) {
            if (entry.nodeId == node->second) {
                entry.label = text;
            }
        }
    }
}

void HLeftTreeView::SelectItem(int navItemId)
{
    QTreeWidgetItem* item = FindItem(navItemId);
    if (!item) {
        // Clearing the selection alone would leave a current item, so the current item is reset
        // too.
        clearSelection();
        setCurrentItem(nullptr);
        return;
    }
    setCurrentItem(item);
    scrollToItem(item);
}

void HLeftTreeView::RebuildKeepingSelection()
{
    const int selected = SelectedItemId();
    Rebuild();
    // After the rebuild the old id may be gone, for instance when its group was disabled.
    if (selected != 0 && FindItem(selected)) {
        SelectItem(selected);
    }
}

void HLeftTreeView::OnCurrentItemChanged(QTreeWidgetItem* current)
{
    // Changes made while clearing are ignored, as is the loss of the current item.
    if (!current || m_rebuilding) {
        return;
    }
    const auto navItem = m_nodeToItem.find(current->data(0, kNodeIdRole).toInt());
    if (navItem != m_nodeToItem.end()) {
        m_host.ShowItem(navItem->second);
    }
}
