/*
 * Builds the Available CH Group Setup page: a check box for each of five groups and, for the four
 * non-weather groups, the lists TX TOT, Priority CH (first three groups only) and Status Icon.
 * Values live in the model's own HAvailableChannelParams, not in a copy. Showing the view decodes
 * them from the image, Refresh fills the controls from them, and Store writes the controls back,
 * applies the group rules and encodes. A click on a group box is checked against GroupEditRules at
 * once and may be refused.
 */
#include "views/HAvailableChView.h"

#include "views/ControlIds.h"
#include "views/IllegalAction.h"
#include "views/OnUpdateTrace.h"
#include "views/ViewHost.h"
#include "views/ViewPage.h"
#include "views/ViewRegistry.h"

#include "GroupEditRules.h"
#include "HAvailableChannelParams.h"
#include "HValueListCombo.h"
#include "HWXChannelParams.h"
#include "ImageModel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

using Params = HAvailableChannelParams;

// List j is stored in field kFirstListField + j, so the params fields must follow the same order
// as the lists.
constexpr int kFirstListField = Params::kUsaTxTot;
constexpr int kMarineGroupCount = 3;

// The lists of group g (0..3): TX TOT, Priority CH (marine groups only) and Status Icon.
constexpr int TxTotList(int group)
{
    return group;
}
constexpr int PriorityList(int group)
{
    // The Priority lists follow the four TX TOT lists as lists 4 to 6.
    return group + 4;
}
constexpr int StatusIconList(int group)
{
    // The Status Icon lists follow the three Priority lists, so group 3's Status Icon is list 10.
    return group + 7;
}

}  // namespace

HAvailableChView::HAvailableChView(const ViewContext& context, QWidget* parent) : RightHandView(context, parent)
{
    // The lists are created first, because BuildGroup places them in the groups.
    for (HValueListCombo*& list : m_lists)
        list = new HValueListCombo;

    auto* grid = new QGridLayout;
    grid->addWidget(BuildGroup(Params::kUsaEnable, QStringLiteral("USA")), 0, 0);
    grid->addWidget(BuildGroup(Params::kIntlEnable, QStringLiteral("INTL")), 0, 1);
    grid->addWidget(BuildGroup(Params::kCanadaEnable, QStringLiteral("CANADA")), 0, 2);
    grid->addWidget(BuildGroup(Params::kExpEnable, tr("EXP CH")), 1, 0);
    m_weatherFrame = BuildGroup(kWeatherGroup, tr("WX CH"));
    // The weather frame is kept so that Refresh can hide it.
    grid->addWidget(m_weatherFrame, 1, 1, Qt::AlignTop);
    SetPageContent(this, grid);
    // List j gets control id FirstTxTot + j, which lines up with the order of ControlIds: TX TOT,
    // then Priority CH, then Status Icon.
    for (int j = 0; j < kListCount; ++j)
        AddEditableControl(m_lists[j], ControlId::FirstTxTot + j);
}

QGroupBox* HAvailableChView::BuildGroup(int group, const QString& label)
{
    auto* frame = new QGroupBox;
    auto* column = new QVBoxLayout(frame);
    auto* box = new QCheckBox(label);
    m_groupBoxes[group] = box;
    connect(box, &QCheckBox::clicked, this, [this, group](bool checked) { OnGroupClicked(group, checked); });
    AddEditableControl(box, ControlId::FirstGroupEnable + group);
    column->addWidget(box);
    // The weather group has only its check box.
    if (group == kWeatherGroup)
        return frame;

    auto* rows = new QFormLayout;
    rows->setContentsMargins(16, 0, 0, 0);
    rows->addRow(tr("TX TOT"), m_lists[TxTotList(group)]);
    if (group < kMarineGroupCount)
        rows->addRow(tr("Priority CH"), m_lists[PriorityList(group)]);
    rows->addRow(tr("Status Icon"), m_lists[StatusIconList(group)]);
    column->addLayout(rows);
    column->addStretch(1);
    return frame;
}

// A group box by its own text; a list by its row label and its group's box text.
QString HAvailableChView::SettingName(const QWidget* control) const
{
    const int id = ControlIdOf(control);
    const int group = id - ControlId::FirstGroupEnable;
    if (group >= 0 && group < kGroupCount)
        return tr("%1 of Available CH Group Setup").arg(m_groupBoxes[group]->text());
    const int list = id - ControlId::FirstTxTot;
    if (list < 0 || list >= kListCount)
        return {};
    struct Row {
        int firstList;
        const char* label;
    };
    // The rows are tried from the highest start down, so the first row whose start is at or below
    // the list is its range. For example, list 8 is at least 7, so it is Status Icon of group 1,
    // "Status Icon of INTL"; list 5 falls to Priority CH of INTL.
    constexpr Row kRows[] = {{StatusIconList(0), QT_TR_NOOP("Status Icon")},
                             {PriorityList(0), QT_TR_NOOP("Priority CH")},
                             {TxTotList(0), QT_TR_NOOP("TX TOT")}};
    for (const Row& row : kRows) {
        if (list >= row.firstList)
            return tr("%1 of %2").arg(tr(row.label), m_groupBoxes[list - row.firstList]->text());
    }
    return {};
}

void HAvailableChView::OnDocumentUpdate()
{
    OnUpdateTrace trace;
    Refresh();
}

void HAvailableChView::OnViewShow(const ViewShowData&)
{
    // The params are decoded only on show; a document update refreshes from the params already in
    // the model.
    Context().model.AvailableChannel().Decode(Context().model.Image());
    Refresh();
}

void HAvailableChView::OnViewStore()
{
    Store();
}

void HAvailableChView::OnBeforePrint()
{
    Store();
}

void HAvailableChView::Refresh()
{
    const Params& params = Context().model.AvailableChannel();
    for (int group = 0; group < kGroupCount; ++group)
        m_groupBoxes[group]->setChecked(params.GetValue(group) != 0);
    const bool weatherOffered = Context().model.OffersWeather();
    // Without weather on offer, the weather box is unchecked and hidden here, while the params are
    // left as they are.
    if (!weatherOffered)
        m_groupBoxes[kWeatherGroup]->setChecked(false);
    m_weatherFrame->setVisible(weatherOffered);

    const std::vector<HChoiceDesc> descs = params.GetChoiceDescs();
    // The loop stops at the shorter of the lists and the descriptors.
    for (int j = 0; j < kListCount && j < static_cast<int>(descs.size()); ++j) {
        m_lists[j]->Attach(descs[j], params.GetChoiceItems());
        m_lists[j]->SelectValue(params.GetValue(kFirstListField + j), Params::kNoPriorityChannel);
    }
    // Groups 0 to kExpEnable have lists, and each group's lists follow its box.
    for (int group = 0; group <= Params::kExpEnable; ++group)
        EnableGroupLists(group, m_groupBoxes[group]->isChecked());
}

void HAvailableChView::EnableGroupLists(int group, bool enabled)
{
    m_lists[TxTotList(group)]->setEnabled(enabled);
    m_lists[StatusIconList(group)]->setEnabled(enabled);
    if (group < kMarineGroupCount)
        m_lists[PriorityList(group)]->setEnabled(enabled);
}

void HAvailableChView::Store()
{
    HImageModel& model = Context().model;
    Params& params = model.AvailableChannel();
    for (int group = 0; group < kGroupCount; ++group)
        params.SetValue(group, m_groupBoxes[group]->isChecked() ? 1 : 0);
    for (int j = 0; j < kListCount; ++j)
        params.SetValue(kFirstListField + j, m_lists[j]->GetValue());
    // The switched-off groups are cleared after every control value is set and before the params
    // are encoded.
    GroupEditRules::ClearSwitchedOffGroup(model, Params::kWxEnable);
    GroupEditRules::ClearSwitchedOffGroup(model, Params::kExpEnable);
    params.CheckAndEncode(model.Image());
    // The weather channels left the scan memory in the table; the image follows at once, so that
    // the weather view and the report agree with the table before the next save.
    if (params.GetValue(Params::kWxEnable) == 0)
        model.WX().Encode(model.Image());
}

void HAvailableChView::OnGroupClicked(int group, bool checked)
{
    Params& params = Context().model.AvailableChannel();
    if (GroupEditRules::SetGroupEnable(params, group, checked, Context().model.OffersWeather()) !=
        GroupEditRules::Refusal::None) {
        // A refused click returns before the lists or the tree are touched.
        ShowIllegalAction(Context().ui);
        m_groupBoxes[group]->setChecked(true);
        return;
    }
    // The weather group has no lists to enable.
    if (group <= Params::kExpEnable)
        EnableGroupLists(group, checked);
    // Each accepted change asks the host to rebuild its tree.
    Context().host.OnTreeRebuild();
}

RightHandView* CreateHAvailableChView(const ViewContext& context, QWidget* parent)
{
    return new HAvailableChView(context, parent);
}
