#pragma once

#include "views/RightHandView.h"

class HChannelEntryBase;
class HChoiceCombo;
class HFreqEdit;
class QCheckBox;

// Edits one channel of the USA, INTL, CANADA or EXP table. A marine channel can only be switched
// on or off, made duplex where it may be, put into the scan memory and given a power; an EXP
// channel's number and frequencies are editable as well. Edits reach the entry when the view
// stores (leaving the view, printing, and inside the two click handlers).
class HChannelIndividualView : public RightHandView {
    Q_OBJECT
public:
    explicit HChannelIndividualView(const ViewContext& context, QWidget* parent = nullptr);

    void OnDocumentUpdate() override;
    void OnViewShow(const ViewShowData& data) override;
    void OnViewStore() override;
    void OnBeforePrint() override;
    QString SettingName(const QWidget* control) const override;

    QCheckBox* EnableBox() const { return m_enable; }
    QCheckBox* DuplexBox() const { return m_duplex; }
    QCheckBox* ScanMemoryBox() const { return m_scanMemory; }
    HFreqEdit* ChannelDisplayBox() const { return m_channelDisplay; }
    HFreqEdit* TxFrequencyBox() const { return m_txFrequency; }
    HFreqEdit* RxFrequencyBox() const { return m_rxFrequency; }
    HChoiceCombo* TxPowerList() const { return m_txPower; }

private:
    void BuildLayout();
    void ConfigureControls();
    void OnEnableClicked(bool checked);
    void OnDuplexClicked(bool checked);

    // "USA 16" for a marine channel, "EXP5" for an EXP channel.
    QString EntryName() const;
    bool IsExp() const;
    void Refresh();
    void RefreshCheckBoxes();
    void RefreshTxPower();
    void RefreshEditBoxes();
    void Store();

    QCheckBox* m_enable;
    QCheckBox* m_duplex;
    QCheckBox* m_scanMemory;
    QCheckBox* m_duplexPermission;  // carried, never shown
    HFreqEdit* m_channelDisplay;
    HFreqEdit* m_txFrequency;
    HFreqEdit* m_rxFrequency;
    HChoiceCombo* m_txPower;

    HChannelEntryBase* m_entry = nullptr;  // belongs to its channel table
    int m_groupCode = 0;
};
