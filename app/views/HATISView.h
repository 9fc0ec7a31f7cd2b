#pragma once

#include "views/RightHandView.h"

#include "HATISParams.h"

#include <array>

class HPadEdit;
class QCheckBox;

// Edits the channel groups in which ATIS is usable and the ten-digit ATIS code. The view owns its
// parameter object: decoded from the image whenever the view is updated or shown, encoded into it
// (with a renewed block checksum) whenever the view stores or prints.
class HATISView : public RightHandView {
    Q_OBJECT
public:
    static constexpr int kGroupCount = 4;  // USA, INTL, CAN, EXP

    explicit HATISView(const ViewContext& context, QWidget* parent = nullptr);

    void OnDocumentUpdate() override;
    void OnViewShow(const ViewShowData& data) override;
    void OnViewStore() override;
    void OnBeforePrint() override;
    QString SettingName(const QWidget* control) const override;

    QCheckBox* GroupBox(int group) const { return m_groupBoxes[group]; }
    HPadEdit* CodeBox() const { return m_code; }

private:
    void Load();
    void Store();

    HATISParams m_params;
    std::array<QCheckBox*, kGroupCount> m_groupBoxes{};
    HPadEdit* m_code;
};
