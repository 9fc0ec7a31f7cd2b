#pragma once

#include "views/RightHandView.h"

class QTableWidget;
class TwoRowHeaderView;

// The read-only grid of one channel table: one row per enabled channel under two header rows.
// Enter or a double-click opens the selected channel through the frame (UM_TREE_SELECT).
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

protected:
    // Enter or a double-click anywhere in the view opens the selected entry.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ForgetTable();
    void LayOutEmptyGrid(int dataRows);
    void FillRows();
    void FitGridHeight();
    void OnCurrentCellChanged(int row);
    // Opens the selected entry when it is enabled; false when the key or click goes on as usual.
    bool OpenSelectedEntry();

    QTableWidget* m_grid = nullptr;
    TwoRowHeaderView* m_header = nullptr;
    HChannelParams* m_table = nullptr;
    int m_groupCode = 0;
    int m_entryCount = 0;
    int m_shownCount = 0;
    int m_selectedEntry = 0;
};
