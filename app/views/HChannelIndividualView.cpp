/*
 * Shows and edits one channel entry of a channel table. OnViewShow takes the entry from the show
 * data, remembers its group code, decodes the available-channel parameters from the image, and
 * fills the switches, power list and edit boxes from the entry's fields. Store copies the controls
 * back into the entry, and OnViewStore then checks and encodes those parameters into the image
 * again. ChannelEditRules decides against the decoded parameters which controls may change, so the
 * decode has to come before any refresh. m_entry is cleared on a document update and is checked
 * before every store or click handling.
 */
#include "views/HChannelIndividualView.h"

#include "views/ControlIds.h"
#include "views/IllegalAction.h"
#include "views/OnUpdateTrace.h"
#include "views/ViewHost.h"
#include "views/ViewPage.h"
#include "views/ViewRegistry.h"

#include "ChannelDescriptors.h"
#include "ChannelEditRules.h"
#include "ChannelGroup.h"
#include "CharacterFilter.h"
#include "HAvailableChannelParams.h"
#include "HChannelEntry.h"
#include "HChoiceCombo.h"
#include "HFreqEdit.h"
#include "HLogPrint.h"
#include "ImageModel.h"
#include "SettingTexts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <map>

namespace {

// Free text limited to the channel-number length and to channel-number characters, shown exactly
// as stored.
HEditFormat ChannelDisplayFormat()
{
    HEditFormat format;
    format.kind = HEditFormat::Text;
    format.maxLength = ChannelEditRules::kChannelNumberLength;
    format.displayFormat = QStringLiteral("%s");
    format.filter = CharFilter::ChannelNumber;
    return format;
}

// Stored in Hz, shown in MHz, on the 25 kHz raster of the marine band.
HEditFormat FrequencyFormat()
{
    // Example: a stored 156800000 is divided by 1000000 and shown through "%7.3f" as "156.800".
    HEditFormat format;
    format.kind = HEditFormat::Real;
    format.maxLength = 8;
    format.minimum = kMinFrequencyHz;
    format.maximum = kMaxFrequencyHz;
    format.displayFormat = QStringLiteral("%7.3f");
    format.filter = CharFilter::DigitsPoint;
    format.adjustConstant = 1'000'000;
    format.adjustOperation = HEditFormat::Divide;
    return format;
}

// The count of four matches the four items that TxPowerItems returns.
HChoiceDesc TxPowerDesc()
{
    HChoiceDesc desc;
    desc.kind = HChoiceKind::ExplicitItems;
    desc.count = 4;
    return desc;
}

const std::vector<HChoiceItem>& TxPowerItems()
{
    // Static, so the list that Attach receives lives as long as the program; QT_TRANSLATE_NOOP
    // only marks the labels for translation in the "Choices" context.
    static const std::vector<HChoiceItem> items = {{QT_TRANSLATE_NOOP("Choices", "Normal"), kPowerNormal, true},
                                                   {QT_TRANSLATE_NOOP("Choices", "Low"), kPowerLow, true},
                                                   {QT_TRANSLATE_NOOP("Choices", "Power Up"), kPowerUp, true},
                                                   {QT_TRANSLATE_NOOP("Choices", "TX INH"), kPowerTxInhibit, true}};
    return items;
}

}  // namespace

// The controls are created without a parent and are owned by the group boxes once BuildLayout
// places them.
HChannelIndividualView::HChannelIndividualView(const ViewContext& context, QWidget* parent)
    : RightHandView(context, parent),
      m_enable(new QCheckBox(tr("CH Enable"))),
      m_duplex(new QCheckBox(tr("Duplex"))),
      m_scanMemory(new QCheckBox(tr("Scan Memory"))),
      m_duplexPermission(new QCheckBox(tr("Duplex Permission"))),
      m_channelDisplay(new HFreqEdit),
      m_txFrequency(new HFreqEdit),
      m_rxFrequency(new HFreqEdit),
      m_txPower(new HChoiceCombo)
{
    BuildLayout();
    m_channelDisplay->SetUpperCase(true);
    // Only the enable and duplex boxes act at once on a click; every other edit reaches the entry
    // when the view stores.
    connect(m_enable, &QCheckBox::clicked, this, &HChannelIndividualView::OnEnableClicked);
    connect(m_duplex, &QCheckBox::clicked, this, &HChannelIndividualView::OnDuplexClicked);
    AddEditableControl(m_enable, ControlId::ChannelEnable);
    AddEditableControl(m_duplex, ControlId::Duplex);
    AddEditableControl(m_scanMemory, ControlId::ScanMemory);
    AddEditableControl(m_channelDisplay, ControlId::ChannelDisplay);
    AddEditableControl(m_txFrequency, ControlId::TxFrequency);
    AddEditableControl(m_rxFrequency, ControlId::RxFrequency);
    AddEditableControl(m_txPower, ControlId::TxPower);
    // Formats and choice items are attached here and again after each document update.
    ConfigureControls();
}

void HChannelIndividualView::BuildLayout()
{
    auto* switches = new QGroupBox;
    auto* switchColumn = new QVBoxLayout(switches);
    switchColumn->addWidget(m_enable);
    switchColumn->addWidget(m_duplex);
    switchColumn->addWidget(m_scanMemory);
    switchColumn->addWidget(m_duplexPermission);
    switchColumn->addStretch(1);
    // The permission box stays hidden and is not registered as editable, yet its state still
    // passes through Refresh and Store, so the field is written back as it was read.
    m_duplexPermission->setVisible(false);

    auto* values = new QGroupBox;
    auto* form = new QFormLayout(values);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // All three edit boxes get one width, from the text "0000.0000" plus 16 pixels, so they line
    // up in the form.
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000.0000")) + 16;
    for (HFreqEdit* box : {m_channelDisplay, m_txFrequency, m_rxFrequency})
        box->setFixedWidth(boxWidth);
    form->addRow(tr("CH Display"), m_channelDisplay);
    form->addRow(tr("TX Frequency(MHz)"), m_txFrequency);
    form->addRow(tr("RX Frequency(MHz)"), m_rxFrequency);
    form->addRow(tr("TX Power"), m_txPower);

    auto* content = new QHBoxLayout;
    content->addWidget(switches);
    content->addWidget(values);
    SetPageContent(this, content);
}

void HChannelIndividualView::OnDocumentUpdate()
{
    OnUpdateTrace trace;
    // The document's tables were just built anew: an entry held from before is gone.
    m_entry = nullptr;
    // The entry has to be picked up again by the next show, but the formats are applied now.
    ConfigureControls();
}

void HChannelIndividualView::ConfigureControls()
{
    m_txPower->Attach(TxPowerDesc(), TxPowerItems());
    m_channelDisplay->SetFormat(ChannelDisplayFormat());
    m_txFrequency->SetFormat(FrequencyFormat());
    m_rxFrequency->SetFormat(FrequencyFormat());
}

void HChannelIndividualView::OnViewShow(const ViewShowData& data)
{
    // A null entry leaves m_entry null, so storing, printing and the click handlers do nothing
    // until a later show supplies an entry.
    m_entry = data.entry;
    if (!m_entry) {
        HLOG(3, "Null Pointer ERR!");
        return;
    }
    m_groupCode = m_entry->GetGroupCode();
    // Decoded before Refresh because CanChange and IsPresetChannel read these parameters.
    Context().model.AvailableChannel().Decode(Context().model.Image());
    Refresh();
}

void HChannelIndividualView::OnViewStore()
{
    if (!m_entry)
        return;
    Store();
    Context().model.AvailableChannel().CheckAndEncode(Context().model.Image());
}

void HChannelIndividualView::OnBeforePrint()
{
    // Printing writes the controls into the entry only; nothing is encoded into the image.
    if (m_entry)
        Store();
}

QString HChannelIndividualView::SettingName(const QWidget* control) const
{
    static const std::map<int, const char*> kNames = {
        {ControlId::ChannelEnable, QT_TR_NOOP("CH Enable")},  {ControlId::Duplex, QT_TR_NOOP("Duplex")},
        {ControlId::ScanMemory, QT_TR_NOOP("Scan Memory")},   {ControlId::ChannelDisplay, QT_TR_NOOP("CH Display")},
        {ControlId::TxFrequency, QT_TR_NOOP("TX Frequency")}, {ControlId::RxFrequency, QT_TR_NOOP("RX Frequency")},
        {ControlId::TxPower, QT_TR_NOOP("TX Power")},
    };
    // A control missing from the map, or any control while no entry is shown, gets an empty name;
    // otherwise the result reads like "TX Power of USA 16".
    const auto name = kNames.find(ControlIdOf(control));
    if (name == kNames.end() || !m_entry)
        return {};
    return tr("%1 of %2").arg(tr(name->second), EntryName());
}

QString HChannelIndividualView::EntryName() const
{
    // Dereferences m_entry without a check, so callers must test it first, as SettingName does.
    return QString::fromStdString(ChannelPlace(m_groupCode, m_entry->GetEntryIndex(), m_entry->GetText(kTextDisplay)));
}

bool HChannelIndividualView::IsExp() const
{
    return m_groupCode == kGroupExp;
}

void HChannelIndividualView::Refresh()
{
    RefreshCheckBoxes();
    RefreshTxPower();
    RefreshEditBoxes();
}

void HChannelIndividualView::RefreshCheckBoxes()
{
    using ChannelEditRules::Setting;
    const HChannelFieldMap& field = m_entry->FieldMap();
    const HAvailableChannelParams& groups = Context().model.AvailableChannel();
    // Only a field value of 1 ticks a box; any other value shows it unticked.
    m_enable->setChecked(m_entry->GetField(field.enable) == 1);
    m_duplex->setChecked(m_entry->GetField(field.duplex) == 1);
    m_duplexPermission->setChecked(m_entry->GetField(field.duplexPermission) == 1);
    m_duplex->setEnabled(ChannelEditRules::CanChange(*m_entry, groups, Setting::Duplex));

    // A preset channel always shows Scan Memory ticked, whatever its field holds, so the next
    // Store writes 1 into that field.
    const bool preset = ChannelEditRules::IsPresetChannel(*m_entry, groups);
    // The EXP table hides Scan Memory, but the box is still filled and stored.
    m_scanMemory->setVisible(!IsExp());
    m_scanMemory->setChecked(preset || m_entry->GetField(field.scanMemory) == 1);
    m_scanMemory->setEnabled(ChannelEditRules::CanChange(*m_entry, groups, Setting::ScanMemory));
}

void HChannelIndividualView::RefreshTxPower()
{
    m_txPower->SelectValue(m_entry->GetField(m_entry->FieldMap().txPower), kPowerNormal);
    m_txPower->setEnabled(
        ChannelEditRules::CanChange(*m_entry, Context().model.AvailableChannel(), ChannelEditRules::Setting::TxPower));
}

void HChannelIndividualView::RefreshEditBoxes()
{
    const HChannelFieldMap& field = m_entry->FieldMap();
    // Both frequencies are read even when only one is shown.
    const int tx = m_entry->GetField(field.txFrequency);
    const int rx = m_entry->GetField(field.rxFrequency);
    m_channelDisplay->SetText(QString::fromStdString(m_entry->GetText(kTextDisplay)));
    m_txFrequency->SetValue(tx);
    // A marine simplex channel receives on its transmit frequency.
    m_rxFrequency->SetValue(IsExp() || m_entry->IsDuplex() ? rx : tx);
    // One rule, the one for the number, enables or disables the display text and both frequencies
    // together.
    const bool editable = ChannelEditRules::CanChange(*m_entry, Context().model.AvailableChannel(),
                                                      ChannelEditRules::Setting::Number);
    for (HFreqEdit* box : {m_channelDisplay, m_txFrequency, m_rxFrequency})
        box->setEnabled(editable);
}

void HChannelIndividualView::Store()
{
    // Text still being typed is committed first, so the values read below include it.
    for (HFreqEdit* box : {m_channelDisplay, m_txFrequency, m_rxFrequency})
        box->CommitPending();
    const HChannelFieldMap& field = m_entry->FieldMap();
    m_entry->SetField(field.enable, m_enable->isChecked() ? 1 : 0);
    m_entry->SetField(field.duplex, m_duplex->isChecked() ? 1 : 0);
    m_entry->SetField(field.scanMemory, m_scanMemory->isChecked() ? 1 : 0);
    m_entry->SetField(field.duplexPermission, m_duplexPermission->isChecked() ? 1 : 0);

    // Power goes through SetTxPower, not through SetField as the other fields do.
    m_entry->SetTxPower(m_txPower->GetValue());

    m_entry->SetText(m_channelDisplay->GetRawText().toStdString(), kTextDisplay);
    m_entry->SetField(field.txFrequency, static_cast<int>(m_txFrequency->GetValue()));
    // Only EXP stores the RX box: for a simplex marine channel that box shows the TX frequency,
    // and storing it would overwrite the stored RX frequency with it.
    if (IsExp())
        m_entry->SetField(field.rxFrequency, static_cast<int>(m_rxFrequency->GetValue()));
}

void HChannelIndividualView::OnEnableClicked(bool checked)
{
    if (!m_entry)
        return;
    // When the rules refuse the change, the illegal-action message appears, the box is ticked
    // again and nothing is stored.
    if (ChannelEditRules::SetEnable(*m_entry, checked, Context().model.AvailableChannel()) !=
        ChannelEditRules::Refusal::None) {
        ShowIllegalAction(Context().ui);
        m_enable->setChecked(true);
        return;
    }
    // Switching off also clears Scan Memory before the store, so that field is written as 0.
    if (!checked)
        m_scanMemory->setChecked(false);
    Store();
    // Refresh follows the store because the new enable state can change what the rules allow in
    // the other controls.
    Refresh();
    // The host gets the group code and entry index so that it can relabel this channel in the
    // tree.
    ChannelNotice notice;
    notice.groupCode = m_groupCode;
    notice.channelIndex = m_entry->GetEntryIndex();
    Context().host.OnTreeLabel(notice);
}

void HChannelIndividualView::OnDuplexClicked(bool checked)
{
    if (!m_entry)
        return;
    // For a marine channel the duplex field is set straight away; the RX box then shows the stored
    // RX frequency for duplex, and the TX box's value for simplex. EXP leaves the field to Store,
    // because there RX is edited freely.
    if (!IsExp()) {
        m_entry->SetField(m_entry->FieldMap().duplex, checked ? 1 : 0);
        m_rxFrequency->SetValue(checked ? m_entry->GetField(m_entry->FieldMap().rxFrequency)
                                        : m_txFrequency->GetValue());
    }
    Store();
    RefreshEditBoxes();
}

RightHandView* CreateHChannelIndividualView(const ViewContext& context, QWidget* parent)
{
    return new HChannelIndividualView(context, parent);
}
