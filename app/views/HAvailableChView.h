#pragma once

#include "views/RightHandView.h"

#include <array>

class HValueListCombo;
class QCheckBox;
class QGroupBox;

// Edits which channel groups the radio offers and, per group, the transmit time-out, the priority
// channel and the status icon. The parameter object is the document's own; every show reloads it
// from the image and every store writes it back. A change of a group's enable rebuilds the tree.
class HAvailableChView : public RightHandView {
    Q_OBJECT
public:
    // Group numbers of the enables: USA, INTL, CANADA, EXP, WX.
    static constexpr int kGroupCount = 5;
    static constexpr int kWeatherGroup = 4;
    static constexpr int kListCount = 11;

    explicit HAvailableChView(const ViewContext& context, QWidget* parent = nullptr);

    void OnDocumentUpdate() override;
    void OnViewShow(const ViewShowData& data) override;
    void OnViewStore() override;
    void OnBeforePrint() override;
    QString SettingName(const QWidget* control) const override;

    QCheckBox* GroupBox(int group) const { return m_groupBoxes[group]; }
    // List j shows field j + 6: TX TOT 0..3, Priority CH 4..6, Status Icon 7..10.
    HValueListCombo* List(int j) const { return m_lists[j]; }

private:
    QGroupBox* BuildGroup(int group, const QString& label);
    void OnGroupClicked(int group, bool checked);

    void Refresh();
    void EnableGroupLists(int group, bool enabled);
    void Store();

    std::array<QCheckBox*, kGroupCount> m_groupBoxes{};
    std::array<HValueListCombo*, kListCount> m_lists{};
    QGroupBox* m_weatherFrame = nullptr;
};
