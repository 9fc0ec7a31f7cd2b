/*
 * Builds the ATIS page: four group check boxes and a code field. Each is registered as an editable
 * control under its ControlId, so help and the edit history can find it. Load decodes HATISParams
 * from the model's image and fills the controls; Store commits the code field's pending edit,
 * reads the controls back and encodes the params into the image.
 */
#include "views/HATISView.h"

#include "views/ControlIds.h"
#include "views/OnUpdateTrace.h"
#include "views/ViewPage.h"
#include "views/ViewRegistry.h"

#include "CharacterFilter.h"
#include "HPadEdit.h"
#include "ImageModel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Ten digits; a shorter code is filled with "0" at its end.
HEditFormat CodeFormat()
{
    HEditFormat format;
    format.kind = HEditFormat::Text;
    // Together with the Digits filter, this limits the field to kCodeLength digits.
    format.maxLength = HATISParams::kCodeLength;
    format.displayFormat = QStringLiteral("%s");
    format.filter = CharFilter::Digits;
    return format;
}

}  // namespace

HATISView::HATISView(const ViewContext& context, QWidget* parent) : RightHandView(context, parent), m_code(new HPadEdit)
{
    auto* groups = new QGroupBox(tr("Usable ATIS CH Group"));
    auto* row = new QHBoxLayout(groups);
    const char* const labels[kGroupCount] = {"USA", "INTL", "CAN", "EXP"};
    for (int group = 0; group < kGroupCount; ++group) {
        m_groupBoxes[group] = new QCheckBox(QString::fromLatin1(labels[group]));
        row->addWidget(m_groupBoxes[group]);
    }

    auto* codeFrame = new QGroupBox;
    auto* form = new QFormLayout(codeFrame);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The field is wide enough for fourteen zeros plus 16 pixels, which is more than a full code
    // needs.
    m_code->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000000000")) + 16);
    form->addRow(tr("ATIS Code"), m_code);

    auto* content = new QVBoxLayout;
    content->addWidget(groups);
    content->addWidget(codeFrame);
    SetPageContent(this, content);
    for (int group = 0; group < kGroupCount; ++group)
        AddEditableControl(m_groupBoxes[group], ControlId::FirstAtisGroup + group);
    AddEditableControl(m_code, ControlId::AtisCode);
}

QString HATISView::SettingName(const QWidget* control) const
{
    const int id = ControlIdOf(control);
    if (id == ControlId::AtisCode)
        return tr("ATIS Code");
    // For example, id 5599 gives group 2 and "CAN of Usable ATIS CH Group". An id outside the four
    // groups gives an empty name.
    const int group = id - ControlId::FirstAtisGroup;
    if (group < 0 || group >= kGroupCount)
        return {};
    return tr("%1 of Usable ATIS CH Group").arg(m_groupBoxes[group]->text());
}

void HATISView::OnDocumentUpdate()
{
    OnUpdateTrace trace;
    Load();
}

void HATISView::OnViewShow(const ViewShowData&)
{
    Load();
}

void HATISView::OnViewStore()
{
    Store();
}

void HATISView::OnBeforePrint()
{
    Store();
}

void HATISView::Load()
{
    // The controls are overwritten from the image, so any edit not yet stored is lost.
    m_params.Decode(Context().model.Image());
    m_code->SetFormat(CodeFormat());
    m_code->SetText(QString::fromStdString(m_params.GetCode()));
    for (int group = 0; group < kGroupCount; ++group)
        m_groupBoxes[group]->setChecked(m_params.GetValue(group) != 0);
}

void HATISView::Store()
{
    // The edit in progress is committed first, so that GetRawText sees it.
    m_code->CommitPending();
    for (int group = 0; group < kGroupCount; ++group)
        m_params.SetValue(group, m_groupBoxes[group]->isChecked() ? 1 : 0);
    m_params.SetCode(m_code->GetRawText().toStdString());
    m_params.Encode(Context().model.Image());
}

RightHandView* CreateHATISView(const ViewContext& context, QWidget* parent)
{
    return new HATISView(context, parent);
}
