/*
 * Writes the open document's image into the radios on several ticked ports at once. RefreshPorts
 * fills the port list. Start turns the ticked ports into one row per radio and runs
 * RunFleetDownload on a worker thread, passing this dialog as its progress receiver. ShowStatus,
 * SetProgressRange, SetProgressPos and Finished are called from that thread. They post their
 * widget changes to the dialog's thread with QMetaObject::invokeMethod, as the worker does for
 * OnFinished, which joins the thread and writes the summary. While Running() holds, the controls
 * are disabled and closing is refused.
 */
#include "comm/HFleetDownloadDialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "CommandIds.h"
#include "FleetLog.h"
#include "ImageModel.h"
#include "TranslatedText.h"
#include "dialogs/PortTexts.h"
#include "help/HelpContexts.h"
#include "help/HelpKeys.h"

namespace {

constexpr int kTextWidth = 520;      // pixels of the wrapped explanations
constexpr int kListRows = 6;         // ports the list shows without scrolling
constexpr int kProgressWidth = 160;  // pixels of a radio's progress bar
constexpr int kRowsLines = 24;       // lines of text the rows show before they scroll

QLabel* WrappedLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setMinimumWidth(kTextWidth);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The result of a radio as its row shows it: the message, its notes, and where its backup went.
QString ResultText(const FleetRadioResult& result)
{
    QStringList lines{TranslatedText(result.message)};
    for (const ShownText& note : result.notes)
        lines.append(TranslatedText(note));
    if (!result.backup.empty())
        lines.append(HFleetDownloadDialog::tr("Backup: %1").arg(QString::fromStdString(result.backup)));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// The image and settings are taken from the model here, when the dialog is built, and are what a
// later Start writes.
HFleetDownloadDialog::HFleetDownloadDialog(const HImageModel& model, LinkSource link, const HPortSource& ports,
                                           FleetSettings backups, QWidget* parent)
    : QDialog(parent),
      m_document(model.Image()),
      m_settings(model.Settings()),
      m_link(std::move(link)),
      m_ports(ports),
      m_fleet(std::move(backups))
{
    setWindowTitle(tr("Download to Several Radios"));
    SetHelpContext(this, HelpContextId::OfCommand(CommandId::RadioDownloadFleet));
    QLabel* intro = WrappedLabel(this);
    intro->setText(tr("Writes the open settings into the radio on every ticked port at once, as Download writes "
                      "one radio: each radio keeps its own MMSI and gets its own backup, and one that fails stops "
                      "none of the others. Connect each radio with its own cable and tick its port."));

    // The keyboard's Tab follows the order in which the controls are made.
    auto* portLabel = new QLabel(tr("&Ports:"), this);
    m_portList = new QListWidget(this);
    portLabel->setBuddy(m_portList);
    // The list is tall enough for six text lines plus its frame at top and bottom.
    m_portList->setMinimumHeight(kListRows * m_portList->fontMetrics().lineSpacing() + 2 * m_portList->frameWidth());
    // Ticking or unticking a port fires itemChanged, which re-decides whether Start is enabled.
    connect(m_portList, &QListWidget::itemChanged, this, [this] { UpdateControls(); });
    m_portProblem = WrappedLabel(this);
    m_refresh = new QPushButton(tr("&Refresh"), this);
    connect(m_refresh, &QPushButton::clicked, this, &HFleetDownloadDialog::RefreshPorts);

    // The rows widget gets no parent here; setWidget below reparents it into the scroll area.
    auto* rows = new QWidget;
    m_rowsLayout = new QGridLayout(rows);
    // The status column takes the spare width, so long results wrap there.
    m_rowsLayout->setColumnStretch(2, 1);
    m_rowsArea = new QScrollArea(this);
    m_rowsArea->setWidget(rows);
    m_rowsArea->setWidgetResizable(true);
    // The rows stay hidden until the first Start.
    m_rowsArea->hide();
    m_summary = WrappedLabel(this);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_start = new QPushButton(tr("&Start"), this);
    m_start->setDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_start, QDialogButtonBox::ActionRole);
    m_close = buttons->addButton(QDialogButtonBox::Close);
    // The Close button goes through reject, which does nothing while radios are being written.
    connect(buttons, &QDialogButtonBox::rejected, this, &HFleetDownloadDialog::reject);
    connect(m_start, &QPushButton::clicked, this, &HFleetDownloadDialog::Start);

    auto* portRow = new QHBoxLayout;
    portRow->addWidget(m_portProblem, 1);
    portRow->addWidget(m_refresh, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(portLabel);
    layout->addWidget(m_portList);
    layout->addLayout(portRow);
    layout->addWidget(m_rowsArea, 1);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);
    // Runs last because it fills m_portList and m_portProblem and calls UpdateControls, which need
    // all controls built.
    RefreshPorts();
}

HFleetDownloadDialog::~HFleetDownloadDialog()
{
    if (m_worker.joinable())
        m_worker.join();
}

void HFleetDownloadDialog::RefreshPorts()
{
    // Ticked port numbers are saved before the list is rebuilt, so a port still present keeps its
    // tick and a port that vanished loses it.
    std::set<int> ticked;
    for (int item = 0; item < m_portList->count(); ++item) {
        if (m_portList->item(item)->checkState() == Qt::Checked)
            ticked.insert(m_offered[static_cast<std::size_t>(item)].number);
    }
    HComPortList ports(m_ports, HPortMap::FromEntries(m_link().portMapEntries));
    ports.Discover();
    m_offered.clear();
    // Blocking signals keeps itemChanged from calling UpdateControls for each new item while the
    // list and m_offered are half rebuilt; UpdateControls runs once at the end.
    const QSignalBlocker quiet(m_portList);
    m_portList->clear();
    for (const HComPortEntry& entry : ports.Entries()) {
        if (entry.kind == kPortKindUnusable)
            continue;
        m_offered.push_back(entry);
        auto* item = new QListWidgetItem(
            QStringLiteral("%1    %2").arg(PortItemText(entry.number, entry.kind), PortDeviceText(entry)), m_portList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked.contains(entry.number) ? Qt::Checked : Qt::Unchecked);
    }
    m_portList->setCurrentRow(0);
    // PortProblemsText is told whether any usable port was offered.
    m_portProblem->setText(PortProblemsText(ports, !m_offered.empty()));
    UpdateControls();
}

void HFleetDownloadDialog::Start()
{
    // The link settings are fetched at each Start, so changes to the baud rate or PortMap since
    // the dialog opened take effect.
    const CommSessionSettings link = m_link();
    const std::vector<FleetPort> ports = TickedPorts(HPortMap::FromEntries(link.portMapEntries));
    // Nothing starts without a ticked port, or while a run is still going.
    if (ports.empty() || Running())
        return;
    ShowRows(ports);
    m_summary->clear();
    // The stored backup settings are copied and given the current baud rate for this run only.
    FleetSettings fleet = m_fleet;
    fleet.baudRate = static_cast<std::uint32_t>(link.baudRate);
    HLineSource& lines = link.lineSource ? *link.lineSource : TerminalLineSource();
    // The ports and settings are captured by value. The dialog is captured as this, and the worker
    // reads m_document and m_settings through it.
    m_worker = std::thread([this, ports, fleet, &lines] {
        std::vector<FleetRadioResult> results = RunFleetDownload(ports, m_document, m_settings, fleet, lines, *this);
        // The results are moved into a call queued to the dialog's thread, which is where
        // OnFinished touches the widgets.
        QMetaObject::invokeMethod(this, [this, results = std::move(results)] { OnFinished(results); });
    });
    UpdateControls();
}

void HFleetDownloadDialog::reject()
{
    if (!Running())
        QDialog::reject();
}

void HFleetDownloadDialog::closeEvent(QCloseEvent* event)
{
    if (Running())
        event->ignore();  // the radios are being written: a download cannot be stopped halfway
    else
        QDialog::closeEvent(event);
}

std::vector<FleetPort> HFleetDownloadDialog::TickedPorts(const HPortMap& portMap) const
{
    std::vector<FleetPort> ports;
    for (int item = 0; item < m_portList->count(); ++item) {
        if (m_portList->item(item)->checkState() != Qt::Checked)
            continue;
        const int number = m_offered[static_cast<std::size_t>(item)].number;
        ports.push_back(
            {QStringLiteral("COM%1").arg(number).toStdString(), static_cast<std::uint32_t>(number), portMap});
    }
    return ports;
}

void HFleetDownloadDialog::ShowRows(const std::vector<FleetPort>& ports)
{
    // The previous run's row widgets are deleted before the new rows are built; deleting a widget
    // also removes it from the grid.
    for (const Row& row : m_rows) {
        delete row.port;
        delete row.progress;
        delete row.status;
    }
    m_rows.clear();
    QWidget* rows = m_rowsArea->widget();
    for (const FleetPort& port : ports) {
        Row row{new QLabel(QString::fromStdString(port.name), rows), new QProgressBar(rows), WrappedLabel(rows)};
        row.port->setToolTip(QString::fromStdString(port.DevicePath()));
        row.progress->setFixedWidth(kProgressWidth);
        row.progress->setValue(0);
        // WrappedLabel's 520-pixel minimum is dropped here, so the status column does not force
        // the window wide.
        row.status->setMinimumWidth(0);
        row.status->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The grid row and the index into m_rows are both the radio's position in ports, which is
        // the index the progress calls use.
        const int line = static_cast<int>(m_rows.size());
        m_rowsLayout->addWidget(row.port, line, 0, Qt::AlignTop);
        m_rowsLayout->addWidget(row.progress, line, 1, Qt::AlignTop);
        m_rowsLayout->addWidget(row.status, line, 2, Qt::AlignTop);
        m_rows.push_back(row);
    }
    // A stretching empty row below the last one keeps the rows packed at the top.
    m_rowsLayout->setRowStretch(static_cast<int>(m_rows.size()), 1);
    m_rowsArea->show();
    FitRows();
}

// The window grows with the rows, so that they do not scroll until there are many.
void HFleetDownloadDialog::FitRows()
{
    const int wanted = m_rowsArea->widget()->sizeHint().height() + 2 * m_rowsArea->frameWidth();
    // The rows area asks for their full height up to 24 lines; with a 16-pixel line spacing that
    // cap is 384 pixels, and taller content scrolls.
    m_rowsArea->setMinimumHeight(std::min(wanted, kRowsLines * fontMetrics().lineSpacing()));
    adjustSize();
}

// While radios are being written nothing else can be started, chosen or closed.
void HFleetDownloadDialog::UpdateControls()
{
    const bool running = Running();
    bool anyTicked = false;
    for (int item = 0; item < m_portList->count(); ++item)
        anyTicked = anyTicked || m_portList->item(item)->checkState() == Qt::Checked;
    m_portList->setEnabled(!running);
    m_refresh->setEnabled(!running);
    m_start->setEnabled(!running && anyTicked);
    m_close->setEnabled(!running);
}

void HFleetDownloadDialog::OnFinished(const std::vector<FleetRadioResult>& results)
{
    // This runs after the worker has posted its results, its last action, so the join returns once
    // the thread ends.
    m_worker.join();
    // A radio counts as written when its result is 0.
    const auto written = std::count_if(results.begin(), results.end(),
                                       [](const FleetRadioResult& result) { return result.result == 0; });
    QStringList lines{tr("%1 of %2 radios written.").arg(written).arg(results.size())};
    // Only the first radio that reports a log problem has its message shown.
    const auto unlogged = std::find_if(results.begin(), results.end(),
                                       [](const FleetRadioResult& result) { return !result.logProblem.empty(); });
    const QString log = QString::fromStdString(FleetLog(m_fleet.backupFolder).Path());
    if (unlogged == results.end())
        lines.append(tr("Log: %1").arg(log));
    else
        lines.append(
            tr("The fleet log %1 could not be written: %2").arg(log, QString::fromStdString(unlogged->logProblem)));
    m_summary->setText(lines.join(QLatin1Char('\n')));
    FitRows();
    UpdateControls();
    // Focus returns to Start, ready for another run.
    m_start->setFocus();
}

void HFleetDownloadDialog::ShowStatus(std::size_t radio, const std::string& text)
{
    // The text is translated on the calling worker thread; only the label update runs on the
    // dialog's thread, and radio indexes m_rows.
    QMetaObject::invokeMethod(
        this, [this, radio, shown = TranslatedText("Communication", text)] { m_rows[radio].status->setText(shown); });
}

void HFleetDownloadDialog::SetProgressRange(std::size_t radio, int low, int high)
{
    QMetaObject::invokeMethod(this, [this, radio, low, high] { m_rows[radio].progress->setRange(low, high); });
}

void HFleetDownloadDialog::SetProgressPos(std::size_t radio, int position)
{
    QMetaObject::invokeMethod(this, [this, radio, position] { m_rows[radio].progress->setValue(position); });
}

void HFleetDownloadDialog::Finished(std::size_t radio, const FleetRadioResult& result)
{
    // The result text is built before posting. On success the bar is filled to its maximum; a
    // failed radio's bar stays where it stopped.
    QMetaObject::invokeMethod(this, [this, radio, shown = ResultText(result), done = result.result == 0] {
        Row& row = m_rows[radio];
        row.status->setText(shown);
        if (done)
            row.progress->setValue(row.progress->maximum());
    });
}
