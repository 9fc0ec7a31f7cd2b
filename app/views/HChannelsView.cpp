/*
 * Lists the channels of one table in a read-only grid with two header rows. Disabled channels are
 * left out unless the switch is on, and then they are greyed. A hidden last column holds each
 * row's entry index; selection, copying, opening and reselection go through it, because once rows
 * are hidden row numbers differ from entry numbers. Enter or a double-click opens an enabled
 * channel through the host. Paste and the change dialog never edit the table themselves: they emit
 * RowsChangeRequested with sheet text and then restore the selection. The table pointer is dropped
 * on a document update and on store, and actions do nothing while it is null.
 */
#include "views/HChannelsView.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>

#include <algorithm>

#include "ChannelGroup.h"
#include "ChannelSheet.h"
#include "HChannelParams.h"
#include "TranslatedText.h"
#include "UiServices.h"
#include "dialogs/HChangeChannelsDialog.h"
#include "views/OnUpdateTrace.h"
#include "views/TwoRowHeaderView.h"
#include "views/ViewHost.h"
#include "views/ViewRegistry.h"

namespace {

// Widths are given in twips and divided by 15 to get pixels, e.g. 840 / 15 = 56 px for the channel
// column and 1580 / 15 = 105 px for a frequency column.
constexpr int kTwipsPerPixel = 15;
constexpr int kGridLeft = 10;
constexpr int kGridTop = 10;
constexpr int kRowPadding = 4;      // pixels above and below a row's text
constexpr int kSwitchGap = 6;       // pixels between the switch and the grid
constexpr int kNamedChannels = 12;  // the channels a list of names names before "and N more"
// The index column has width 0 and is hidden as well.
constexpr int kColumnWidthsTwips[HChannelsView::kColumnCount] = {840, 1580, 1580, 1400, 1400, 1400, 0};

bool IsSimplex(const HChannelParams& table, int i)
{
    // Any text other than exactly "Simplex" counts as duplex.
    return table.GetDuplexText(i) == "Simplex";
}

// The main window's height below its menu bar.
int ClientHeight(const QWidget& frame)
{
    const auto* mainWindow = qobject_cast<const QMainWindow*>(&frame);
    // A window that is not a QMainWindow, or one without a menu widget, has nothing subtracted.
    const QWidget* menuBar = mainWindow ? mainWindow->menuWidget() : nullptr;
    return frame.height() - (menuBar ? menuBar->height() : 0);
}

// Enter or a double-click of the left button.
bool IsActivation(const QEvent& event)
{
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(event).key();
        // Both Return on the main keyboard and Enter on the keypad activate.
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    return event.type() == QEvent::MouseButtonDblClick &&
        static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

// The grid's words ("Low", "Duplex") are those of the choice lists; numbers pass as they are.
QString Text(const std::string& text)
{
    return TranslatedText("Choices", text);
}

}  // namespace

HChannelsView::HChannelsView(const ViewContext& context, QWidget* parent) : RightHandView(context, parent)
{
    m_showDisabled = new QCheckBox(tr("Show &disabled channels"), this);
    m_showDisabled->move(kGridLeft, kGridTop);
    m_showDisabled->adjustSize();
    // Toggling the switch shows the same table again and keeps the selected entries selected.
    connect(m_showDisabled, &QCheckBox::toggled, this, [this] { Reload(); });
    m_grid = new QTableWidget(this);
    m_grid->setAccessibleName(tr("Channels"));
    m_header = new TwoRowHeaderView(m_grid);
    m_grid->setHorizontalHeader(m_header);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font height plus 4 px; FitGridHeight also works from this
    // value.
    m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &HChannelsView::ShowContextMenu);
    m_grid->move(kGridLeft, m_showDisabled->geometry().bottom() + kSwitchGap);
    // The filter sits on the view, on the grid and on its viewport: key presses go to the grid,
    // mouse double-clicks go to the viewport.
    installEventFilter(this);
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { OnCurrentCellChanged(row); });
    // Before any table is shown, the grid is one empty row, sized to the header plus four rows.
    LayOutEmptyGrid(1);
    m_grid->resize(kGridWidth, m_header->sizeHint().height() + 4 * m_grid->verticalHeader()->defaultSectionSize());
}

// The document's tables were just built anew: a table held from before is gone.
void HChannelsView::OnDocumentUpdate()
{
    OnUpdateTrace trace;
    ForgetTable();
    LayOutEmptyGrid(1);
}

void HChannelsView::ForgetTable()
{
    m_table = nullptr;
    m_entryCount = 0;
    m_shownCount = 0;
}

void HChannelsView::LayOutEmptyGrid(int dataRows)
{
    m_grid->clearContents();
    m_grid->setColumnCount(kColumnCount);
    m_grid->setRowCount(dataRows);
    for (int column = 0; column < kColumnCount; ++column) {
        if (!m_grid->horizontalHeaderItem(column))
            m_grid->setHorizontalHeaderItem(column, new QTableWidgetItem);  // holds what a reader says
    }
    // Each column has two header lines, e.g. "RX" over "Freq"; the index column has none.
    m_header->SetTexts({tr("Channel"), tr("RX"), tr("TX"), tr("TX"), tr("Duplex"), tr("Scan"), QString()},
                       {tr("No."), tr("Freq"), tr("Freq"), tr("Power"), tr("On/Off"), tr("Memory"), QString()});
    for (int column = 0; column < kColumnCount; ++column) {
        m_grid->setColumnWidth(column, kColumnWidthsTwips[column] / kTwipsPerPixel);
    }
    // Hidden, yet its cells are still set and read back as entry numbers.
    m_grid->setColumnHidden(kIndex, true);
    m_header->setSectionResizeMode(QHeaderView::Fixed);
}

void HChannelsView::OnViewShow(const ViewShowData& data)
{
    if (!data.table) {
        return;
    }
    m_table = data.table;
    m_groupCode = m_table->GetGroupCode();
    m_entryCount = m_table->GetChannelCount();
    // All entries are counted when disabled ones are shown, otherwise only the enabled ones.
    m_shownCount = m_showDisabled->isChecked() ? m_entryCount : m_table->GetEnabledCount();

    // Signals are blocked while the grid is rebuilt, so no currentCellChanged fires for the
    // passing states; the current cell is then cleared.
    m_grid->setUpdatesEnabled(false);
    const QSignalBlocker blocker(m_grid);
    LayOutEmptyGrid(m_shownCount);
    FillRows();
    FitGridHeight();
    m_grid->setCurrentCell(-1, -1);
    m_grid->setUpdatesEnabled(true);
}

// A switched-off channel, shown only on request, is greyed.
void HChannelsView::FillRows()
{
    // The index text is painted in the background colour, so it stays unseen even if the column is
    // shown.
    const QColor hiddenColour = palette().color(QPalette::Base);
    const QColor offColour = palette().color(QPalette::Disabled, QPalette::Text);
    int row = 0;
    // Example: five entries with entries 1 and 3 switched off and the switch off give three rows
    // holding entries 0, 2 and 4.
    for (int i = 0; i < m_entryCount && row < m_shownCount; ++i) {
        const bool enabled = m_table->IsEnabled(i);
        if (!enabled && !m_showDisabled->isChecked()) {
            continue;
        }
        const QString cells[kColumnCount] = {
            Text(m_table->GetDisplayText(i)),
            Text(IsSimplex(*m_table, i) ? m_table->GetTxFrequencyText(i) : m_table->GetRxFrequencyText(i)),
            Text(m_table->GetTxFrequencyText(i)),
            Text(m_table->GetPowerText(i)),
            Text(m_table->GetDuplexText(i)),
            Text(m_table->GetScanText(i)),
            Text(m_table->GetIndexText(i)),
        };
        for (int column = 0; column < kColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            if (column == kIndex) {
                item->setForeground(hiddenColour);
            } else if (!enabled) {
                item->setForeground(offColour);
                item->setToolTip(tr("Switched off"));
            }
            m_grid->setItem(row, column, item);
        }
        ++row;
    }
}

// The grid is as tall as its rows and a little more, but never taller than the main window's
// client area allows, nor than the view below the switch, so that its last row shows.
void HChannelsView::FitGridHeight()
{
    // Example: a 20 px row is 300 twips, so unit = 300 / 14 = 21 px, and ten rows give 21 * (10 +
    // 4) = 294 px, which leaves room for the header and a margin.
    const int rowHeightTwips = m_grid->verticalHeader()->defaultSectionSize() * kTwipsPerPixel;
    const int unit = rowHeightTwips / 14;
    int height = unit * (m_shownCount + 4);
    // Only when the view sits inside another window is the height limited to that window's client
    // height less kFrameMargin.
    if (const QWidget* frame = window(); frame != this) {
        height = std::min(height, ClientHeight(*frame) - kFrameMargin);
    }
    // Then the limit is the view's own height below the grid's top, less kGridTop; a negative
    // result becomes 0.
    height = std::min(height, this->height() - m_grid->y() - kGridTop);
    m_grid->resize(kGridWidth, std::max(height, 0));
    // The minimum width keeps the whole grid width visible.
    setMinimumWidth(kGridLeft + kGridWidth);
}

void HChannelsView::resizeEvent(QResizeEvent* event)
{
    RightHandView::resizeEvent(event);
    // The grid is refitted on resize only while a table is shown.
    if (m_table) {
        FitGridHeight();
    }
}

void HChannelsView::OnViewStore()
{
    // Storing drops the table and removes every row, with signals blocked.
    ForgetTable();
    const QSignalBlocker blocker(m_grid);
    m_grid->setRowCount(0);
}

void HChannelsView::OnCurrentCellChanged(int row)
{
    // A row of -1, or a row without an index cell, leaves m_selectedEntry unchanged.
    const QTableWidgetItem* index = row >= 0 ? m_grid->item(row, kIndex) : nullptr;
    if (index) {
        m_selectedEntry = index->text().toInt();
    }
}

bool HChannelsView::OpenSelectedEntry()
{
    // A disabled channel, shown greyed, is not opened, and the event goes on to normal handling.
    if (!m_table || !m_table->IsEnabled(m_selectedEntry)) {
        return false;
    }
    Context().host.OnTreeSelect(m_groupCode, m_selectedEntry);
    return true;
}

bool HChannelsView::eventFilter(QObject* watched, QEvent* event)
{
    // An activation is consumed only when an entry was opened.
    if (IsActivation(*event) && OpenSelectedEntry()) {
        return true;
    }
    // Copy and Paste are caught only on key presses sent to the grid itself.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            CopySelectedRows();
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            PasteRows();
            return true;
        }
    }
    return RightHandView::eventFilter(watched, event);
}

std::vector<int> HChannelsView::SelectedEntries() const
{
    std::vector<int> entries;
    if (!m_table) {
        return entries;
    }
    // selectedRows(kIndex) returns the index cell of each fully selected row; sorting makes copies
    // follow table order and lets SelectEntries use binary_search.
    for (const QModelIndex& row : m_grid->selectionModel()->selectedRows(kIndex)) {
        entries.push_back(row.data().toInt());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

void HChannelsView::SelectEntries(const std::vector<int>& entries)
{
    const QSignalBlocker blocker(m_grid);
    m_grid->clearSelection();
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const QTableWidgetItem* index = m_grid->item(row, kIndex);
        // Rows are matched by entry, not by row number, so the selection survives rows moving when
        // disabled channels are shown or hidden.
        if (index && std::binary_search(entries.begin(), entries.end(), index->text().toInt())) {
            m_grid->selectionModel()->select(m_grid->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
}

void HChannelsView::CopySelectedRows() const
{
    std::vector<std::vector<std::string>> rows;
    // Cells come from the table, not from the grid; with nothing selected the clipboard is left
    // untouched.
    for (const int entry : SelectedEntries()) {
        rows.push_back(ChannelRowCells(*m_table, entry));
    }
    if (!rows.empty()) {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(SheetText(ChannelColumnNames(), rows, kCopySeparator)));
    }
}

// Rows copied from a spreadsheet are tab-separated; rows of a CSV file pasted as text are not.
void HChannelsView::PasteRows()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (!m_table || text.trimmed().isEmpty()) {
        return;
    }
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
    // The first line alone decides: if it holds kCopySeparator, the whole text is split on it,
    // otherwise on kCsvSeparator.
    const QChar separator = firstLine.contains(QLatin1Char(kCopySeparator)) ? QChar(QLatin1Char(kCopySeparator))
                                                                            : QChar(QLatin1Char(kCsvSeparator));
    RequestChange(text, separator, tr("Paste Channels"));
}

void HChannelsView::ChangeSelectedChannels()
{
    const std::vector<int> entries = SelectedEntries();
    if (entries.empty()) {
        return;
    }
    HChangeChannelsDialog dialog(ChannelNames(entries), m_groupCode != kGroupExp, this);
    if (!Context().ui.RunModalDialog(dialog)) {
        return;
    }
    const std::vector<std::pair<int, std::string>> chosen = dialog.Chosen();
    const std::vector<std::string>& names = SheetColumnNames();
    // The sheet has the group and entry columns followed by one column per chosen setting.
    // Example: entries 0 and 5 with one choice give two rows holding the group name, "1" or "6",
    // and the chosen value.
    std::vector<std::string> header{names[SheetColumn::kGroup], names[SheetColumn::kEntry]};
    for (const auto& [column, value] : chosen) {
        header.push_back(names[static_cast<std::size_t>(column)]);
    }
    std::vector<std::vector<std::string>> rows;
    for (const int entry : entries) {
        std::vector<std::string> row{ChannelGroupName(m_groupCode), std::to_string(entry + 1)};
        for (const auto& [column, value] : chosen) {
            row.push_back(value);
        }
        rows.push_back(std::move(row));
    }
    RequestChange(QString::fromStdString(SheetText(header, rows, kCopySeparator)), QLatin1Char(kCopySeparator),
                  tr("Change Selected Channels"));
}

// The frame shows the table again after a change; the same rows stay selected.
void HChannelsView::RequestChange(const QString& sheetText, QChar separator, const QString& what)
{
    // The selection is saved before the emit and reapplied by entry once the handler has shown the
    // table again.
    const std::vector<int> entries = SelectedEntries();
    emit RowsChangeRequested(sheetText, separator, what);
    SelectEntries(entries);
}

QString HChannelsView::ChannelNames(const std::vector<int>& entries) const
{
    QStringList names;
    for (const int entry : entries) {
        // After twelve names the rest is counted, e.g. fifteen entries give twelve names and "and
        // 3 more".
        if (names.size() == kNamedChannels) {
            names << tr("and %1 more").arg(entries.size() - kNamedChannels);
            break;
        }
        // EXP channels are named "EXP" plus the 1-based entry number; other channels go by display
        // text, with the group name put once in front of the list.
        names << (m_groupCode == kGroupExp ? QStringLiteral("EXP%1").arg(entry + 1)
                                           : Text(m_table->GetDisplayText(entry)));
    }
    const QString group = m_groupCode == kGroupExp ? QString() : Text(ChannelGroupName(m_groupCode)) + u' ';
    return group + names.join(QStringLiteral(", "));
}

void HChannelsView::ShowContextMenu(const QPoint& position)
{
    if (!m_table) {
        return;
    }
    QMenu menu(this);
    QAction* change = menu.addAction(tr("C&hange Selected Channels..."), this, &HChannelsView::ChangeSelectedChannels);
    // Change and Copy are enabled only with a selection; Paste and Select All are always offered.
    change->setEnabled(!SelectedEntries().empty());
    menu.addSeparator();
    QAction* copy = menu.addAction(tr("&Copy"), this, &HChannelsView::CopySelectedRows);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(change->isEnabled());
    menu.addAction(tr("&Paste"), this, &HChannelsView::PasteRows)->setShortcut(QKeySequence::Paste);
    menu.addAction(tr("Select &All"), m_grid, &QTableWidget::selectAll)->setShortcut(QKeySequence::SelectAll);
    // The menu position arrives in viewport coordinates and is mapped to the screen.
    menu.exec(m_grid->viewport()->mapToGlobal(position));
}

void HChannelsView::Reload()
{
    if (!m_table) {
        return;
    }
    const std::vector<int> entries = SelectedEntries();
    // Showing the table again recounts the rows from the current switch state.
    OnViewShow({m_table});
    SelectEntries(entries);
}

int HChannelsView::GridRowCount() const
{
    // The count includes the header rows; CellText, by contrast, takes data-row numbers.
    return kHeaderRowCount + m_grid->rowCount();
}

QString HChannelsView::CellText(int dataRow, int column) const
{
    const QTableWidgetItem* item = m_grid->item(dataRow, column);
    // A cell with no item, e.g. past the last row, gives an empty string.
    return item ? item->text() : QString();
}

QString HChannelsView::HeaderText(int headerRow, int column) const
{
    return m_header->Text(headerRow, column);
}

RightHandView* CreateHChannelsView(const ViewContext& context, QWidget* parent)
{
    return new HChannelsView(context, parent);
}
