#pragma once

#include "views/RightHandView.h"

#include <vector>

class QCheckBox;
class QTableWidget;
class TwoRowHeaderView;

// The read-only grid of one channel table: one row per enabled channel under two header rows, and
// the switched-off channels too (greyed) while "Show disabled channels" is ticked. Enter or a
// double-click opens the selected channel through the frame (UM_TREE_SELECT). Several rows can be
// selected: Ctrl+C copies them as rows of the channel sheet (tab-separated, with its header), Ctrl+V
// asks the frame to take such rows, and Change Selected Channels sets one value for all of them;
// the frame takes pasted and changed rows with the sheet's rules, as one step of the edit history.
class HChannelsView : public RightHandView {
    Q_OBJECT

public:
    // Grid columns; the last one holds the entry index and is never shown.
    enum Column { kChannel, kRxFreq, kTxFreq, kTxPower, kDuplex, kScan, kIndex, kColumnCount };
    static constexpr int kHeaderRowCount = 2;
    static constexpr int kGridWidth = 590;
    // The frame's client height less this is the tallest the grid may get.
    static constexpr int kFrameMargin = 75;

    explicit HChannelsView(const ViewContext& context, QWidget* parent = nullptr);

    void OnDocumentUpdate() override;
    void OnViewShow(const ViewShowData& data) override;
    void OnViewStore() override;
    void OnBeforePrint() override {}

    // The grid's rows counted as the grid counts them: the two header rows and the data rows.
    int GridRowCount() const;
    QString CellText(int dataRow, int column) const;
    QString HeaderText(int headerRow, int column) const;
    int SelectedEntry() const { return m_selectedEntry; }
    QTableWidget* Grid() const { return m_grid; }
    QCheckBox* ShowDisabledBox() const { return m_showDisabled; }

    // The entries of the selected rows, in entry order.
    std::vector<int> SelectedEntries() const;
    // Copies the selected rows to the clipboard as rows of the channel sheet.
    void CopySelectedRows() const;
    // Hands the rows of the clipboard to the frame (RowsChangeRequested).
    void PasteRows();
    // Asks for the values that the selected channels take, and hands them to the frame.
    void ChangeSelectedChannels();

signals:
    // Rows of the channel sheet (its header first) that the frame is to take into the document.
    void RowsChangeRequested(const QString& sheetText, QChar separator, const QString& what);

protected:
    // Enter or a double-click anywhere in the view opens the selected entry; the grid's copy and
    // paste keys copy and paste rows.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The grid's height follows the view's as well.
    void resizeEvent(QResizeEvent* event) override;

private:
    void ForgetTable();
    void LayOutEmptyGrid(int dataRows);
    void FillRows();
    void FitGridHeight();
    void OnCurrentCellChanged(int row);
    // Opens the selected entry when it is enabled; false when the key or click goes on as usual.
    bool OpenSelectedEntry();
    void ShowContextMenu(const QPoint& position);
    // Shows the table again, as after a change, with the same rows selected.
    void Reload();
    void SelectEntries(const std::vector<int>& entries);
    // "USA 06, 07, 16" or "EXP1, EXP4".
    QString ChannelNames(const std::vector<int>& entries) const;
    void RequestChange(const QString& sheetText, QChar separator, const QString& what);

    QCheckBox* m_showDisabled = nullptr;
    QTableWidget* m_grid = nullptr;
    TwoRowHeaderView* m_header = nullptr;
    HChannelParams* m_table = nullptr;
    int m_groupCode = 0;
    int m_entryCount = 0;
    int m_shownCount = 0;
    int m_selectedEntry = 0;
};
