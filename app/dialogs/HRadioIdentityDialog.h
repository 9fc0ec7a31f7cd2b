#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

#include "RadioIdentity.h"
#include "comm/CommunicationSession.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Radio > Set Radio Identity...: reads the radio and shows its MMSI, DSC remaining count and SAME
// codes, and writes a new MMSI or new SAME codes into it and nothing else. The new MMSI is typed
// twice, its form is named as it is typed, and a question naming the old and the new number comes
// before anything is written. A radio whose MMSI is set takes another one only in maintenance
// mode. Every transfer keeps its backups as Upload and Download do.
class HRadioIdentityDialog : public QDialog {
    Q_OBJECT

public:
    // The link is asked for at every transfer, so that a corrected port map entry works at once.
    using LinkSource = std::function<CommSessionSettings()>;
    HRadioIdentityDialog(LinkSource link, RadioBackups* backups, bool maintenanceMode, UiServices& ui,
                         QWidget* parent = nullptr);

    // Read Radio: an upload that leaves the document alone.
    void ReadRadio();
    // Write to Radio: checks what was typed, asks, and writes the change.
    void WriteToRadio();

    // The radio's identity as last read or written; none before the radio was read, or after a
    // write that failed.
    const std::optional<HRadioIdentity>& RadioIdentity() const { return m_radio; }

    QPushButton* ReadButton() const { return m_read; }
    QPushButton* WriteButton() const { return m_write; }
    QLineEdit* MmsiEdit() const { return m_mmsi; }
    QLineEdit* RepeatEdit() const { return m_repeat; }
    QLineEdit* SameEdit(int index) const { return m_same[static_cast<std::size_t>(index)]; }
    QLabel* RadioMmsiLabel() const { return m_radioMmsi; }
    QLabel* FormLabel() const { return m_form; }
    QLabel* NoteLabel() const { return m_note; }

private:
    QGroupBox* CreateRadioBox();
    QGroupBox* CreateNewIdentityBox();
    void ShowRadio();
    void ShowMmsiForm();
    // The change that what was typed asks for; none, after telling the user why, when it is
    // unusable or changes nothing.
    std::optional<HRadioIdentityChange> TypedChange();
    bool Confirm(const HRadioIdentityChange& change);
    // Runs a read (no change) or a write; takes the radio's image as it is afterwards.
    void RunTransfer(const std::optional<HRadioIdentityChange>& change);
    void DescribeWrite(HCommRequest& request, int result, const HRadioIdentityChange& change) const;

    LinkSource m_link;
    RadioBackups* m_backups;
    bool m_maintenanceMode;
    UiServices& m_ui;
    std::optional<HRadioIdentity> m_radio;

    QLabel* m_radioMmsi = nullptr;
    QLabel* m_radioCount = nullptr;
    QLabel* m_radioSame = nullptr;
    QPushButton* m_read = nullptr;
    QGroupBox* m_newIdentity = nullptr;
    QLineEdit* m_mmsi = nullptr;
    QLineEdit* m_repeat = nullptr;
    QLabel* m_form = nullptr;
    std::array<QLineEdit*, HSameCodeParams::kCodeCount> m_same{};
    QLabel* m_note = nullptr;
    QPushButton* m_write = nullptr;
};
