/*
 * Shows the scan resume time in one list and keeps it in step with the image. Load decodes the
 * view's own parameter object from the image and fills the list whenever the document changes or
 * the view is shown. Store copies the list's value back and encodes the object into the image on a
 * view store or before printing.
 */
#include "views/HCommonView.h"

#include "views/ControlIds.h"
#include "views/OnUpdateTrace.h"
#include "views/ViewPage.h"
#include "views/ViewRegistry.h"

#include "HChoiceCombo.h"
#include "ImageModel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

HCommonView::HCommonView(const ViewContext& context, QWidget* parent)
    : RightHandView(context, parent), m_scanResume(new HChoiceCombo)
{
    auto* frame = new QGroupBox;
    auto* form = new QFormLayout(frame);
    form->addRow(tr("SCAN Resume Time"), m_scanResume);
    auto* content = new QVBoxLayout;
    content->addWidget(frame);
    SetPageContent(this, content);
    // Registered after the list is built, so a user's choice is reported as SettingEdited under
    // ScanResumeTime, which SettingName turns into the setting's label.
    AddEditableControl(m_scanResume, ControlId::ScanResumeTime);
}

QString HCommonView::SettingName(const QWidget* control) const
{
    return ControlIdOf(control) == ControlId::ScanResumeTime ? tr("SCAN Resume Time") : QString();
}

void HCommonView::OnDocumentUpdate()
{
    OnUpdateTrace trace;
    Load();
}

void HCommonView::OnViewShow(const ViewShowData&)
{
    Load();
}

void HCommonView::OnViewStore()
{
    Store();
}

void HCommonView::OnBeforePrint()
{
    Store();
}

void HCommonView::Load()
{
    m_params.Decode(Context().model.Image());
    m_scanResume->Attach(m_params.GetScanResumeChoices(), m_params.GetChoiceItems());
    m_scanResume->SelectValue(m_params.GetValue(HCommonParams::kScanResumeTime), 0);
}

void HCommonView::Store()
{
    m_params.SetValue(HCommonParams::kScanResumeTime, m_scanResume->GetValue());
    m_params.Encode(Context().model.Image());
}

RightHandView* CreateHCommonView(const ViewContext& context, QWidget* parent)
{
    return new HCommonView(context, parent);
}
