#pragma once

#include "views/RightHandView.h"

#include "HCommonParams.h"

class HChoiceCombo;

// Edits the scan resume time. The view owns its parameter object: decoded from the image whenever
// the view is updated or shown, encoded into it whenever the view stores or prints.
class HCommonView : public RightHandView {
    Q_OBJECT
public:
    explicit HCommonView(const ViewContext& context, QWidget* parent = nullptr);

    void OnDocumentUpdate() override;
    void OnViewShow(const ViewShowData& data) override;
    void OnViewStore() override;
    void OnBeforePrint() override;
    QString SettingName(const QWidget* control) const override;

    HChoiceCombo* ScanResumeList() const { return m_scanResume; }

private:
    void Load();
    void Store();

    HCommonParams m_params;
    HChoiceCombo* m_scanResume;
};
