#include "views/HChannelsView.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTableWidget>

#include <algorithm>

#include "HChannelParams.h"
#include "views/OnUpdateTrace.h"
#include "views/TwoRowHeaderView.h"
#include "views/ViewHost.h"
#include "views/ViewRegistry.h"

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kGridLeft = 10;
constexpr int kGridTop = 10;
constexpr int kRowPadding = 4;  // pixels above and below a row's text
constexpr int kColumnWidthsTwips[HChannelsView::kColumnCount] = {840, 1580, 1580, 1400, 1400, 1400, 0};

bool IsSimplex(const HChannelParams& table, int i)
{
    return table.GetDuplexText(i) == "Simplex";
}

// The main window's height below its menu bar.
int ClientHeight(const QWidget& frame)
{
    const auto* mainWindow = qobject_cast<const QMainWindow*>(&frame);
    const QWidget* menuBar = mainWindow ? mainWindow->menuWidget() : nullptr;
    return frame.height() - (menuBar ? menuBar->height() : 0);
}

// Enter or a double-click of the left button.
bool IsActivation(const QEvent& event)
{
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(event).key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    return event.type() == QEvent::MouseButtonDblClick &&
        static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

HChannelsView::HChannelsView(const ViewContext& context, QWidget* parent) : RightHandView(context, parent)
{
    m_grid = new QTableWidget(this);
    m_header = new TwoRowHeaderView(m_grid);
    m_grid->setHorizontalHeader(m_header);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->move(kGridLeft, kGridTop);
    installEventFilter(this);
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { OnCurrentCellChanged(row); });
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
    m_header->SetTexts({"Channel", "RX", "TX", "TX", "Duplex", "Scan", ""},
                       {"No.", "Freq", "Freq", "Power", "On/Off", "Memory", ""});
    for (int column = 0; column < kColumnCount; ++column) {
        m_grid->setColumnWidth(column, kColumnWidthsTwips[column] / kTwipsPerPixel);
    }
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
    m_shownCount = m_table->GetEnabledCount();

    m_grid->setUpdatesEnabled(false);
    const QSignalBlocker blocker(m_grid);
    LayOutEmptyGrid(m_shownCount);
    FillRows();
    FitGridHeight();
    m_grid->setCurrentCell(-1, -1);
    m_grid->setUpdatesEnabled(true);
}

void HChannelsView::FillRows()
{
    const QColor hiddenColour = palette().color(QPalette::Base);
    int row = 0;
    for (int i = 0; i < m_entryCount && row < m_shownCount; ++i) {
        if (!m_table->IsEnabled(i)) {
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
            }
            m_grid->setItem(row, column, item);
        }
        ++row;
    }
}

// The grid is as tall as its rows and a little more, but never taller than the main window's
// client area allows.
void HChannelsView::FitGridHeight()
{
    const int rowHeightTwips = m_grid->verticalHeader()->defaultSectionSize() * kTwipsPerPixel;
    const int unit = rowHeightTwips / 14;
    int height = unit * (m_shownCount + 4);
    if (const QWidget* frame = window(); frame != this) {
        height = std::min(height, ClientHeight(*frame) - kFrameMargin);
    }
    m_grid->resize(kGridWidth, std::max(height, 0));
    setMinimumWidth(kGridLeft + kGridWidth);
}

void HChannelsView::OnViewStore()
{
    ForgetTable();
    const QSignalBlocker blocker(m_grid);
    m_grid->setRowCount(0);
}

void HChannelsView::OnCurrentCellChanged(int row)
{
    const QTableWidgetItem* index = row >= 0 ? m_grid->item(row, kIndex) : nullptr;
    if (index) {
        m_selectedEntry = index->text().toInt();
    }
}

bool HChannelsView::OpenSelectedEntry()
{
    if (!m_table || !m_table->IsEnabled(m_selectedEntry)) {
        return false;
    }
    Context().host.OnTreeSelect(m_groupCode, m_selectedEntry);
    return true;
}

bool HChannelsView::eventFilter(QObject* watched, QEvent* event)
{
    if (IsActivation(*event) && OpenSelectedEntry()) {
        return true;
    }
    return RightHandView::eventFilter(watched, event);
}

int HChannelsView::GridRowCount() const
{
    return kHeaderRowCount + m_grid->rowCount();
}

QString HChannelsView::CellText(int dataRow, int column) const
{
    const QTableWidgetItem* item = m_grid->item(dataRow, column);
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
