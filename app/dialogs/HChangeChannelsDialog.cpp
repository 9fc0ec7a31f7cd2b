/*
 * Builds the Change Selected Channels dialog from RowDefs, with one combo box for each row. Each
 * box starts with "(leave as it is)" at index 0, and its other items carry the untranslated value
 * as item data. Chosen reads the boxes back, in row order, as pairs of sheet column and raw value.
 * Any change in any box re-checks all of them to decide whether Change is enabled. Chosen skips
 * disabled boxes, so an unoffered Scan Memory never reaches the caller.
 */
#include "dialogs/HChangeChannelsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ChannelGroup.h"
#include "ChannelSheet.h"
#include "ChannelTexts.h"
#include "SettingKeys.h"
#include "TranslatedText.h"
#include "help/HelpContexts.h"
#include "help/HelpKeys.h"

namespace {

// A minimum width counted in average character widths of the dialog's font.
constexpr int kTextWidthInCharacters = 56;

// One form row: its label, the sheet column its value goes to, and the values in the order the box
// lists them after index 0.
struct RowDef {
    const char* label;
    int column;
    std::vector<std::string> values;
};

// The rows follow the order of the Row enum, because the constructor and Chosen both index this
// array by row number. The array is rebuilt at every call.
std::array<RowDef, HChangeChannelsDialog::kRowCount> RowDefs()
{
    using namespace SettingLabel;
    return {{
        {kChannelEnable, SheetColumn::kEnable, {kOn, kOff}},
        {kTxPower,
         SheetColumn::kTxPower,
         {PowerText(kPowerNormal), PowerText(kPowerLow), PowerText(kPowerUp), PowerText(kPowerTxInhibit)}},
        {kDuplex, SheetColumn::kDuplex, {DuplexText(true), DuplexText(false)}},
        {kScanMemory, SheetColumn::kScanMemory, {ScanText(true), ScanText(false)}},
    }};
}

}  // namespace

HChangeChannelsDialog::HChangeChannelsDialog(const QString& channels, bool scanOffered, QWidget* parent)
    : QDialog(parent), m_change(new QPushButton(tr("&Change"), this))
{
    setWindowTitle(tr("Change Selected Channels"));
    SetHelpContext(this, HelpContextId::OfCommand(CommandId::EditChangeChannels));
    auto* intro = new QLabel(tr("Channels: %1").arg(channels), this);
    intro->setWordWrap(true);

    auto* form = new QFormLayout;
    for (int row = 0; row < kRowCount; ++row) {
        const RowDef def = RowDefs()[static_cast<std::size_t>(row)];
        auto* list = new QComboBox(this);
        list->addItem(tr("(leave as it is)"));
        for (const std::string& value : def.values)
            list->addItem(TranslatedText("Choices", value), QString::fromStdString(value));
        // Change is enabled only while at least one box, not just the one that changed, is past
        // its first item.
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            bool any = false;
            for (const QComboBox* each : m_lists)
                any = any || each->currentIndex() > 0;
            m_change->setEnabled(any);
        });
        m_lists[static_cast<std::size_t>(row)] = list;
        form->addRow(QString::fromLatin1(def.label), list);
    }
    // EXP channels get a disabled Scan Memory box that stays at index 0.
    m_lists[kScanMemory]->setEnabled(scanOffered);
    if (!scanOffered)
        m_lists[kScanMemory]->setToolTip(tr("Velmor does not set the scan memory of EXP channels."));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->addButton(m_change, QDialogButtonBox::AcceptRole);
    m_change->setDefault(true);
    // Change starts disabled because every box starts at index 0.
    m_change->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Wide enough for the title and a line of channel names.
    setMinimumWidth(fontMetrics().averageCharWidth() * kTextWidthInCharacters);
}

// Takes the item data, not the translated text shown in the box. For example, TX Power at index 2
// gives the pair (SheetColumn::kTxPower, PowerText(kPowerLow)), since index 0 is "(leave as it
// is)".
std::vector<std::pair<int, std::string>> HChangeChannelsDialog::Chosen() const
{
    std::vector<std::pair<int, std::string>> chosen;
    for (int row = 0; row < kRowCount; ++row) {
        const QComboBox* list = m_lists[static_cast<std::size_t>(row)];
        if (list->isEnabled() && list->currentIndex() > 0)
            chosen.emplace_back(RowDefs()[static_cast<std::size_t>(row)].column,
                                list->currentData().toString().toStdString());
    }
    return chosen;
}
