#pragma once

#include <QString>
#include <QTreeWidget>

#include <map>
#include <vector>

class HImageModel;
class TreeHost;

// The navigation tree: the general settings pages, the channel groups and every single channel.
// It is rebuilt from the group enables and channel enables whenever the document changes, and a
// selection asks the frame to show the item's view.
class HLeftTreeView : public QTreeWidget {
    Q_OBJECT

public:
    HLeftTreeView(HImageModel& model, TreeHost& host, QWidget* parent = nullptr);

    // The document changed as a whole; the first update also registers the tree with the frame.
    void OnDocumentUpdate();

    // Renames the item; an unknown id changes nothing.
    void SetItemText(int navItemId, const QString& text);
    // Selects the item; an unknown id leaves no item selected.
    void SelectItem(int navItemId);
    // Rebuilds the tree and selects the previously selected item again, if it still exists.
    void RebuildKeepingSelection();

    // The item of a NavItemId, or null.
    QTreeWidgetItem* FindItem(int navItemId) const;
    // The NavItemId of the selected item; 0 when none is selected.
    int SelectedItemId() const;

    // The width that shows every label whole at its indentation, with room for a vertical scroll
    // bar, which an opened channel group brings.
    int WidthForLabels() const;

private:
    struct Node {
        int nodeId;
        int parentNodeId;  // 0 for a top-level node
        QString label;
        QTreeWidgetItem* item;
    };

    void Rebuild();
    void DeleteAll();
    void InsertItems();
    void InsertItem(int navItemId, int parentItemId, const QString& label);
    int NextFreeNodeId() const;
    QTreeWidgetItem* FindTreeItemOfNode(int nodeId) const;
    void OnCurrentItemChanged(QTreeWidgetItem* current);

    HImageModel& m_model;
    TreeHost& m_host;
    std::vector<Node> m_nodes;
    std::map<int, int> m_itemToNode;
    std::map<int, int> m_nodeToItem;
    bool m_rebuilding = false;
    bool m_registered = false;
};
