#pragma once

#include "views/RightHandView.h"

#include "HWXChannelParams.h"

#include <array>

class QCheckBox;
class QLabel;

// Switches the ten weather channels on and off and puts them into the scan memory. The view keeps
// a weather table of its own, decoded from the image whenever the view is updated or shown; a
// store encodes it into the image and decodes the document's weather table from there, so that
// both agree.
class HWXChannelView : public RightHandView {
    Q_OBJECT
public:
    explicit HWXChannelView(const ViewContext& context, QWidget* parent = nullptr);

    void OnDocumentUpdate() override;
    void OnViewShow(const ViewShowData& data) override;
    void OnViewStore() override;
    void OnBeforePrint() override;
    QString SettingName(const QWidget* control) const override;

    QLabel* ChannelLabel(int i) const { return m_labels[i]; }
    QCheckBox* EnableBox(int i) const { return m_enableBoxes[i]; }
    QCheckBox* ScanBox(int i) const { return m_scanBoxes[i]; }

private:
    void OnEnableClicked(int i, bool checked);
    void Load();
    void Store();

    HWXChannelParams m_table;
    std::array<QLabel*, kWeatherChannelCount> m_labels{};
    std::array<QCheckBox*, kWeatherChannelCount> m_enableBoxes{};
    std::array<QCheckBox*, kWeatherChannelCount> m_scanBoxes{};
};
