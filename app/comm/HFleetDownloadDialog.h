#pragma once

#include "FleetDownload.h"
#include "HComPortList.h"
#include "comm/CommunicationSession.h"

#include <QDialog>

#include <functional>
#include <string>
#include <thread>
#include <vector>

class HImageModel;
class QGridLayout;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QScrollArea;

// Radio > Download to Several Radios...: writes the open settings into the radios on the ticked
// ports at once, each through its own cable, as Download writes one radio: each radio is read and
// checked, kept as its own backup, keeps its own MMSI and ends with its own result. The ports
// offered are those the Configuration dialog offers. Once started, each radio has a row with a
// progress bar, the status line of the communication dialog and at the end its result and its
// backup; a line under the rows sums up and names the fleet log. The window cannot be closed
// while the radios are being written; afterwards Start writes the next radios. The document is
// never changed.
class HFleetDownloadDialog : public QDialog, private HFleetObserver {
    Q_OBJECT

public:
    // The link is asked for at every start, so that a corrected port map entry works at once; the
    // ports source tells which ports can be offered. The model's image and settings are taken now.
    using LinkSource = std::function<CommSessionSettings()>;
    HFleetDownloadDialog(const HImageModel& model, LinkSource link, const HPortSource& ports, FleetSettings backups,
                         QWidget* parent = nullptr);
    ~HFleetDownloadDialog() override;

    // Builds the list of ports again, keeping the ticks of the ports still offered.
    void RefreshPorts();
    // Writes the radios on the ticked ports; nothing when none is ticked or radios are being written.
    void Start();
    bool Running() const { return m_worker.joinable(); }

    QListWidget* PortList() const { return m_portList; }
    QPushButton* StartButton() const { return m_start; }
    QLabel* SummaryLabel() const { return m_summary; }
    // The row of a radio of the last start: its progress bar and its status.
    QProgressBar* RadioProgress(int radio) const { return m_rows.at(static_cast<std::size_t>(radio)).progress; }
    QLabel* RadioStatus(int radio) const { return m_rows.at(static_cast<std::size_t>(radio)).status; }
    int RadioCount() const { return static_cast<int>(m_rows.size()); }

    // Refused while radios are being written (Esc, Close).
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Row {
        QLabel* port;
        QProgressBar* progress;
        QLabel* status;
    };

    std::vector<FleetPort> TickedPorts(const HPortMap& portMap) const;
    void ShowRows(const std::vector<FleetPort>& ports);
    void FitRows();
    void UpdateControls();
    void OnFinished(const std::vector<FleetRadioResult>& results);

    // What the radios report, from their own threads.
    void ShowStatus(std::size_t radio, const std::string& text) override;
    void SetProgressRange(std::size_t radio, int low, int high) override;
    void SetProgressPos(std::size_t radio, int position) override;
    void Finished(std::size_t radio, const FleetRadioResult& result) override;

    RadioImage m_document;
    HModelSettings m_settings;
    LinkSource m_link;
    const HPortSource& m_ports;
    FleetSettings m_fleet;
    std::vector<HComPortEntry> m_offered;  // the ports of the list, in its order

    QListWidget* m_portList = nullptr;
    QLabel* m_portProblem = nullptr;
    QPushButton* m_refresh = nullptr;
    QScrollArea* m_rowsArea = nullptr;
    QGridLayout* m_rowsLayout = nullptr;
    std::vector<Row> m_rows;
    QLabel* m_summary = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_close = nullptr;
    std::thread m_worker;
};
