/*
 * Shows one row per weather channel, each with an enable box and a scan box, under two column
 * headings. Load decodes the view's own weather table from the image, then sets each label, both
 * boxes, and whether the scan box may change. Store writes both boxes back as 0 or 1, encodes the
 * table, then decodes the model's weather table from that image. A click on an enable box goes
 * through the channel edit rules before anything else.
 */
#include "views/HWXChannelView.h"

#include "views/ControlIds.h"
#include "views/IllegalAction.h"
#include "views/OnUpdateTrace.h"
#include "views/ViewPage.h"
#include "views/ViewRegistry.h"

#include "ChannelEditRules.h"
#include "HChannelEntry.h"
#include "ImageModel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

HWXChannelView::HWXChannelView(const ViewContext& context, QWidget* parent) : RightHandView(context, parent)
{
    auto* frame = new QGroupBox;
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(24);
    grid->addWidget(new QLabel(tr("Enable")), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Scan")), 0, 2, Qt::AlignHCenter);
    for (int i = 0; i < kWeatherChannelCount; ++i) {
        m_labels[i] = new QLabel(tr("Channel%1").arg(i + 1));
        m_enableBoxes[i] = new QCheckBox;
        m_scanBoxes[i] = new QCheckBox;
        grid->addWidget(m_labels[i], i + 1, 0);
        grid->addWidget(m_enableBoxes[i], i + 1, 1, Qt::AlignHCenter);
        grid->addWidget(m_scanBoxes[i], i + 1, 2, Qt::AlignHCenter);
        // This is connected before AddEditableControl, and Qt calls slots in connection order, so
        // SettingEdited is sent after the rule check has run and possibly undone the click.
        connect(m_enableBoxes[i], &QCheckBox::clicked, this, [this, i](bool checked) { OnEnableClicked(i, checked); });
        AddEditableControl(m_enableBoxes[i], ControlId::FirstWeatherEnable + i);
        AddEditableControl(m_scanBoxes[i], ControlId::FirstWeatherScan + i);
    }
    auto* content = new QVBoxLayout;
    content->addWidget(frame);
    SetPageContent(this, content);
}

// "Enable of WX04": the column and the channel's number as its label shows it.
QString HWXChannelView::SettingName(const QWidget* control) const
{
    const int id = ControlIdOf(control);
    const bool enable = id >= ControlId::FirstWeatherEnable &&
        id < ControlId::FirstWeatherEnable + kWeatherChannelCount;
    const bool scan = id >= ControlId::FirstWeatherScan && id < ControlId::FirstWeatherScan + kWeatherChannelCount;
    if (!enable && !scan)
        return {};
    // This is the box's row in its column: FirstWeatherScan + 3 gives 3, which is labelled with
    // the WX number of entry 3 of the table.
    const int i = id - (enable ? ControlId::FirstWeatherEnable : ControlId::FirstWeatherScan);
    const QString wx = QString::asprintf("WX%02d", m_table.GetEntryIndex(i) + 1);
    return enable ? tr("Enable of %1").arg(wx) : tr("Scan of %1").arg(wx);
}

void HWXChannelView::OnDocumentUpdate()
{
    OnUpdateTrace trace;
    Load();
}

void HWXChannelView::OnViewShow(const ViewShowData&)
{
    Load();
}

void HWXChannelView::OnViewStore()
{
    Store();
}

void HWXChannelView::OnBeforePrint()
{
    Store();
}

void HWXChannelView::Load()
{
    m_table.Decode(Context().model.Image());
    for (int i = 0; i < kWeatherChannelCount; ++i) {
        // The field is divided by a million for the MHz label: 162550000 becomes "162.550" through
        // %7.3f.
        const double megahertz = m_table.GetField(i, ChannelField::TxFrequency) / 1'000'000.0;
        m_labels[i]->setText(QString::asprintf("WX%02d[%7.3fMHz]", m_table.GetEntryIndex(i) + 1, megahertz));
        m_enableBoxes[i]->setChecked(m_table.GetField(i, ChannelField::Enable) == 1);
        m_scanBoxes[i]->setChecked(m_table.GetField(i, ChannelField::ScanMemory) == 1);
        // A scan box stays greyed wherever the rules forbid changing scan memory for that entry
        // under the current group settings.
        m_scanBoxes[i]->setEnabled(ChannelEditRules::CanChange(
            *m_table.GetEntryBase(i), Context().model.AvailableChannel(), ChannelEditRules::Setting::ScanMemory));
    }
}

void HWXChannelView::Store()
{
    for (int i = 0; i < kWeatherChannelCount; ++i) {
        m_table.SetField(i, ChannelField::Enable, m_enableBoxes[i]->isChecked() ? 1 : 0);
        m_table.SetField(i, ChannelField::ScanMemory, m_scanBoxes[i]->isChecked() ? 1 : 0);
    }
    HImageModel& model = Context().model;
    m_table.Encode(model.Image());
    // Decoding the model's table from the newly encoded image makes it match what this view just
    // stored.
    model.WX().Decode(model.Image());
}

void HWXChannelView::OnEnableClicked(int i, bool checked)
{
    HChannelEntryBase& entry = *m_table.GetEntryBase(i);
    HAvailableChannelParams& groups = Context().model.AvailableChannel();
    // Any refusal ticks the box again and shows the stop message, and the scan box is left
    // unchanged.
    if (ChannelEditRules::SetEnable(entry, checked, groups) != ChannelEditRules::Refusal::None) {
        ShowIllegalAction(Context().ui);
        m_enableBoxes[i]->setChecked(true);
        return;
    }
    // Switching a channel off also clears its scan tick; the scan box then follows the rules for
    // the entry as just changed.
    if (!checked)
        m_scanBoxes[i]->setChecked(false);
    m_scanBoxes[i]->setEnabled(ChannelEditRules::CanChange(entry, groups, ChannelEditRules::Setting::ScanMemory));
}

RightHandView* CreateHWXChannelView(const ViewContext& context, QWidget* parent)
{
    return new HWXChannelView(context, parent);
}
