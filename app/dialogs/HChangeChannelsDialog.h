#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QPushButton;

// Edit > Change Selected Channels: the CH Enable, TX Power, Duplex and Scan Memory that the channels
// selected in the grid all take. Each list starts at "(leave as it is)"; Change is offered once one
// is chosen. The channels' own rules apply as the change is made.
class HChangeChannelsDialog : public QDialog {
    Q_OBJECT

public:
    // The settings the dialog offers, as the sheet's columns name them.
    enum Row { kEnable, kTxPower, kDuplex, kScanMemory, kRowCount };

    // channels names the selected channels ("USA 06, 07, 16"); scanOffered is false for EXP
    // channels, whose scan memory no view sets.
    HChangeChannelsDialog(const QString& channels, bool scanOffered, QWidget* parent = nullptr);

    // The chosen settings: the sheet column (SheetColumn::Index) and the value, in row order.
    std::vector<std::pair<int, std::string>> Chosen() const;

    QComboBox* List(Row row) const { return m_lists[row]; }
    QPushButton* ChangeButton() const { return m_change; }

private:
    std::array<QComboBox*, kRowCount> m_lists{};
    QPushButton* m_change;
};
