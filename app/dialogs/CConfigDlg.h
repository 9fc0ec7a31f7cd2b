#pragma once

#include <QDialog>

#include "HComPortList.h"
#include "HPortMap.h"

class HPortSource;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
struct TarnSettings;

// The Configuration dialog: the COM port and the baud rate of the radio link, and whether the
// transfers keep backups, and the language of the next start. The port list offers the ports that can be opened now,
// the cable's marked " (KTU-42)", and is built again each time it drops down. Under the lists one line names the
// selected port's device, and another says why a port that exists is left out when the user can put that right; when no
// port is offered, it says so and why each port was left out. OK stores the port, the baud rate, the backup switch and
// the language in the settings; Cancel stores nothing.
class CConfigDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kBaudRates[] = {4800, 9600, 19200, 38400};

    // The settings are read now and written by OK; the source must outlive the dialog.
    CConfigDlg(TarnSettings& settings, HPortMap portMap, const HPortSource& ports, QWidget* parent = nullptr);

    int SelectedPort() const { return m_selectedPort; }
    QComboBox* PortList() const { return m_portList; }
    QComboBox* BaudRateList() const { return m_baudRateList; }
    QLabel* DeviceLine() const { return m_deviceLine; }
    QLabel* ProblemLine() const { return m_problemLine; }
    QCheckBox* KeepBackupsCheck() const { return m_keepBackups; }
    QComboBox* LanguageList() const { return m_languageList; }
    QCheckBox* CableCheck() const { return m_cableCheck; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void FillLists();
    void SelectPort();
    void OnPortSelected(int index);
    void ShowPortLines();
    void LayOut();

    TarnSettings& m_settings;
    HComPortList m_ports;
    int m_selectedPort;
    QLabel* m_title = nullptr;
    QCheckBox* m_cableCheck = nullptr;
    QComboBox* m_portList = nullptr;
    QLabel* m_portLabel = nullptr;
    QComboBox* m_baudRateList = nullptr;
    QLabel* m_baudRateLabel = nullptr;
    QCheckBox* m_keepBackups = nullptr;
    QLabel* m_languageLabel = nullptr;
    QComboBox* m_languageList = nullptr;
    QLabel* m_languageNote = nullptr;
    QLabel* m_deviceLine = nullptr;
    QLabel* m_problemLine = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
