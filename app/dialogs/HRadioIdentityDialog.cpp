/*
 * Keeps m_radio as the dialog's only record of the radio. ShowRadio redraws every label, edit and
 * note from it and from the maintenance flag, both at construction and after each transfer. Read
 * Radio and Write to Radio both go through RunTransfer. RunTransfer asks for the link anew and
 * runs an identity session, then replaces m_radio with what was read back, or clears it when the
 * session fails. A write needs TypedChange to produce a change and Confirm to get Yes; without
 * both, nothing is sent.
 */
#include "dialogs/HRadioIdentityDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "CommandIds.h"
#include "HCommRequest.h"
#include "IdentityTexts.h"
#include "MmsiForms.h"
#include "UiServices.h"
#include "help/HelpContexts.h"
#include "help/HelpKeys.h"

namespace {

constexpr int kTextWidth = 440;  // pixels of the wrapped explanations

// An edit that takes at most `length` digits. It sets both a maximum length and a validator on
// `\d{0,length}`, so any non-digit is refused. For a length of 6, the pattern is `\d{0,6}` and the
// width is that of nine zeros.
QLineEdit* DigitsEdit(int length, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(length);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(length)), edit));
    // Room for the digits and a little more, in the edit's own font, and no more.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(length + 3, QLatin1Char('0'))));
    return edit;
}

// Word-wrapped at least kTextWidth wide. Under the dialog's fixed-size layout, these labels set
// the dialog's width.
QLabel* WrappedLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setMinimumWidth(kTextWidth);
    return label;
}

// "366123456 (ship station, MID 366)", "not set", or a number that is no MMSI, as the radio holds it.
QString MmsiWithForm(const std::string& mmsi)
{
    // The not-set value is shown through its own text rather than as a number with a form.
    if (mmsi == kMmsiNotSet)
        return IdentityTexts::Mmsi(mmsi);
    const HMmsiCheck check = CheckMmsi(mmsi);
    const QString form = check.form == MmsiForm::NotAnMmsi ? IdentityTexts::tr("not an MMSI")
                                                           : IdentityTexts::FormText(check);
    return QStringLiteral("%1 (%2)").arg(QString::fromStdString(mmsi), form);
}

}  // namespace

HRadioIdentityDialog::HRadioIdentityDialog(LinkSource link, RadioBackups* backups, bool maintenanceMode, UiServices& ui,
                                           QWidget* parent)
    : QDialog(parent), m_link(std::move(link)), m_backups(backups), m_maintenanceMode(maintenanceMode), m_ui(ui)
{
    setWindowTitle(tr("Set Radio Identity"));
    SetHelpContext(this, HelpContextId::OfCommand(CommandId::RadioSetIdentity));
    QLabel* intro = WrappedLabel(this);
    intro->setText(tr("The MMSI is this radio's identity in every DSC call, distress calls included. A download "
                      "never changes it, nor the DSC remaining count or the SAME codes: they are set here, on "
                      "purpose."));

    // The keyboard's Tab follows the order in which the controls are made.
    QGroupBox* radioBox = CreateRadioBox();
    QGroupBox* newIdentityBox = CreateNewIdentityBox();
    m_write = new QPushButton(tr("&Write to Radio"), this);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_write, QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_write, &QPushButton::clicked, this, &HRadioIdentityDialog::WriteToRadio);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(radioBox);
    layout->addWidget(newIdentityBox);
    layout->addWidget(buttons);
    // The dialog takes exactly the layout's size hint and cannot be resized by hand. It regrows as
    // the note and form texts change length.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // At this point m_radio is empty, so the new-identity box and Write start disabled until a
    // read succeeds.
    ShowRadio();
}

// The values are selectable for copying. Read Radio is the only control that refills them.
QGroupBox* HRadioIdentityDialog::CreateRadioBox()
{
    auto* box = new QGroupBox(tr("The radio holds"), this);
    m_radioMmsi = new QLabel(box);
    m_radioCount = new QLabel(box);
    m_radioSame = new QLabel(box);
    for (QLabel* value : {m_radioMmsi, m_radioCount, m_radioSame})
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_read = new QPushButton(tr("Read &Radio"), box);
    connect(m_read, &QPushButton::clicked, this, &HRadioIdentityDialog::ReadRadio);

    auto* form = new QFormLayout(box);
    form->addRow(tr("MMSI:"), m_radioMmsi);
    form->addRow(tr("DSC remaining count:"), m_radioCount);
    form->addRow(tr("SAME codes:"), m_radioSame);
    form->addRow(QString(), m_read);
    m_read->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

QGroupBox* HRadioIdentityDialog::CreateNewIdentityBox()
{
    // Stored so that ShowRadio can enable or disable the whole group at once.
    m_newIdentity = new QGroupBox(tr("New identity"), this);
    m_mmsi = DigitsEdit(static_cast<int>(kMmsiDigits), m_newIdentity);
    m_repeat = DigitsEdit(static_cast<int>(kMmsiDigits), m_newIdentity);
    m_form = WrappedLabel(m_newIdentity);
    // The form label follows each keystroke in the first MMSI box only; the repeat box has no such
    // link.
    connect(m_mmsi, &QLineEdit::textChanged, this, &HRadioIdentityDialog::ShowMmsiForm);

    auto* sameRow = new QHBoxLayout;
    // Filled by reference, one edit for each SAME code slot. The "&SAME codes" label sends its
    // mnemonic to the first one.
    for (QLineEdit*& edit : m_same) {
        edit = DigitsEdit(HSameCodeParams::kCodeLength, m_newIdentity);
        sameRow->addWidget(edit);
    }
    sameRow->addStretch();
    m_note = WrappedLabel(m_newIdentity);

    auto* form = new QFormLayout(m_newIdentity);
    auto* mmsiLabel = new QLabel(tr("New &MMSI:"), m_newIdentity);
    mmsiLabel->setBuddy(m_mmsi);
    auto* repeatLabel = new QLabel(tr("Re&peat MMSI:"), m_newIdentity);
    repeatLabel->setBuddy(m_repeat);
    auto* sameLabel = new QLabel(tr("&SAME codes:"), m_newIdentity);
    sameLabel->setBuddy(m_same.front());
    form->addRow(mmsiLabel, m_mmsi);
    form->addRow(repeatLabel, m_repeat);
    form->addRow(QString(), m_form);
    form->addRow(sameLabel, sameRow);
    form->addRow(m_note);
    return m_newIdentity;
}

// Four states choose the note: not read; MMSI set and not in maintenance mode, which locks the
// MMSI edits but leaves the SAME codes editable; set but in maintenance mode; and unset. When the
// radio is unread, the whole new-identity box is disabled.
void HRadioIdentityDialog::ShowRadio()
{
    const bool read = m_radio.has_value();
    const bool mmsiLocked = read && m_radio->MmsiSet() && !m_maintenanceMode;
    m_radioMmsi->setText(read ? MmsiWithForm(m_radio->mmsi) : tr("not read yet"));
    m_radioCount->setText(read ? QString::number(m_radio->remainingCount) : QString());
    m_radioSame->setText(read ? IdentityTexts::SameCodesLine(m_radio->sameCodes) : QString());
    m_newIdentity->setEnabled(read);
    m_write->setEnabled(read);
    m_mmsi->setEnabled(!mmsiLocked);
    m_repeat->setEnabled(!mmsiLocked);
    // The MMSI edits are emptied after every read or write, and the SAME edits are refilled from
    // the radio. Writing again without touching them therefore changes nothing.
    m_mmsi->clear();
    m_repeat->clear();
    for (std::size_t i = 0; i < m_same.size(); ++i)
        m_same[i]->setText(read ? QString::fromStdString(m_radio->sameCodes[i]) : QString());
    if (!read)
        m_note->setText(tr("Read the radio first: Velmor shows what it holds before anything is changed."));
    else if (mmsiLocked)
        m_note->setText(tr("This radio's MMSI is set. Only maintenance mode changes it: start Velmor with /m and "
                           "the maintenance password. The SAME codes can be changed."));
    else if (m_radio->MmsiSet())
        m_note->setText(tr("Maintenance mode: a new MMSI replaces the one this radio holds."));
    else
        m_note->setText(tr("This radio has no MMSI yet. Type the one issued for your vessel or radio; a radio "
                           "usually takes it once. Leave both boxes empty to keep it unset."));
}

void HRadioIdentityDialog::ShowMmsiForm()
{
    const QString mmsi = m_mmsi->text();
    // No form is named until the full kMmsiDigits digits are typed. After that, an accepted number
    // shows its form, and any other number shows its verdict text.
    if (mmsi.size() < static_cast<int>(kMmsiDigits)) {
        m_form->clear();
        return;
    }
    const HMmsiCheck check = CheckMmsi(mmsi.toStdString());
    m_form->setText(check.verdict == MmsiVerdict::Accepted ? IdentityTexts::FormText(check)
                                                           : IdentityTexts::Verdict(mmsi, check));
}

void HRadioIdentityDialog::ReadRadio()
{
    // A transfer with no change is a read.
    RunTransfer(std::nullopt);
}

void HRadioIdentityDialog::WriteToRadio()
{
    // Write is disabled until a read, but since WriteToRadio is public this guard also covers
    // direct calls.
    if (!m_radio)
        return;
    const std::optional<HRadioIdentityChange> change = TypedChange();
    if (change && Confirm(*change))
        RunTransfer(change);
}

std::optional<HRadioIdentityChange> HRadioIdentityDialog::TypedChange()
{
    // Shows a stop message, puts focus on the edit at fault, and returns an empty change.
    const auto refuse = [this](const QString& text, QLineEdit* edit) {
        m_ui.ShowMessage(text, {MessageButtons::Ok, MessageIcon::Stop});
        edit->setFocus();
        return std::nullopt;
    };
    HRadioIdentityChange change;
    // confirmedMmsi is the MMSI as last read, which DescribeWrite uses to word a refusal.
    change.replaceMmsi = m_maintenanceMode;
    change.confirmedMmsi = m_radio->mmsi;
    const QString mmsi = m_mmsi->text();
    // Both boxes empty leaves the MMSI out of the change, which is also the case when they are
    // locked and cleared. A mismatch is refused first and focuses the repeat box. A usable number
    // equal to the radio's own is not written: if the radio holds 366123456 and that is typed
    // twice, only the SAME codes can change.
    if (!mmsi.isEmpty() || !m_repeat->text().isEmpty()) {
        if (mmsi != m_repeat->text())
            return refuse(tr("The two MMSIs differ: type the same MMSI in both boxes."), m_repeat);
        const HMmsiCheck check = CheckMmsi(mmsi.toStdString());
        if (!check.Usable())
            return refuse(IdentityTexts::Verdict(mmsi, check), m_mmsi);
        if (mmsi.toStdString() != m_radio->mmsi)
            change.mmsi = mmsi.toStdString();
    }
    SameCodes codes;
    // Each code is checked in order, and the first one that fails is named by its 1-based position
    // and focused.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        codes[i] = m_same[i]->text().toStdString();
        if (!IsSameCode(codes[i]))
            return refuse(tr("SAME code %1 must be exactly 6 digits.").arg(i + 1), m_same[i]);
    }
    // The SAME codes go into the change as a whole set, and only when any of them differs from the
    // radio's.
    if (codes != m_radio->sameCodes)
        change.sameCodes = codes;
    // When nothing differs, an information message is shown in place of a question, and nothing is
    // written.
    if (change.Empty()) {
        m_ui.ShowMessage(tr("The radio holds this MMSI and these SAME codes already: there is nothing to write."),
                         {MessageButtons::Ok, MessageIcon::Information});
        return std::nullopt;
    }
    return change;
}

// The lines are joined by blank lines. A Warned verdict adds its own text and switches the icon to
// the exclamation mark. Only a Yes returns true.
bool HRadioIdentityDialog::Confirm(const HRadioIdentityChange& change)
{
    QStringList lines{tr("Write this identity into the radio?")};
    bool warned = false;
    if (change.mmsi) {
        const HMmsiCheck check = CheckMmsi(*change.mmsi);
        lines << tr("MMSI: %1 \u2192 %2 (%3)")
                     .arg(IdentityTexts::Mmsi(m_radio->mmsi), QString::fromStdString(*change.mmsi),
                          IdentityTexts::FormText(check));
        warned = check.verdict == MmsiVerdict::Warned;
        if (warned)
            lines << IdentityTexts::Verdict(QString::fromStdString(*change.mmsi), check);
    }
    if (change.sameCodes)
        lines << tr("SAME codes: %1\n\u2192 %2")
                     .arg(IdentityTexts::SameCodesLine(m_radio->sameCodes),
                          IdentityTexts::SameCodesLine(*change.sameCodes));
    lines << tr("Nothing else in the radio changes. Velmor reads the radio again and keeps its settings from "
                "before as a backup.");
    const MessageStyle style{MessageButtons::YesNo, warned ? MessageIcon::Exclamation : MessageIcon::Question};
    return m_ui.ShowMessage(lines.join(QStringLiteral("\n\n")), style) == MessageAnswer::Yes;
}

void HRadioIdentityDialog::RunTransfer(const std::optional<HRadioIdentityChange>& change)
{
    // The session fills the zero-initialised image. The callback describes writes only, so a read
    // leaves the request's message as the session set it.
    RadioImage image{};
    const int result = RunIdentitySession(change, m_link(), m_backups, m_ui, this, image,
                                          [this, &change](HCommRequest& request, int flowResult) {
                                              if (change)
                                                  DescribeWrite(request, flowResult, *change);
                                          });
    // After a failed write the radio may hold part of it, or be another radio: it is read again.
    m_radio = result == 0 ? std::optional(RadioIdentityOf(image)) : std::nullopt;
    ShowRadio();
}

// The identity comes from the request's work image. A refusal message takes precedence over
// success. A failed write with no refusal keeps the request's message unchanged.
void HRadioIdentityDialog::DescribeWrite(HCommRequest& request, int result, const HRadioIdentityChange& change) const
{
    const HRadioIdentity radio = RadioIdentityOf(*request.m_pWorkImage);
    if (request.m_eIdentityRefusal != IdentityRefusal::None) {
        request.m_message = ShownValue(
            IdentityTexts::Refusal(request.m_eIdentityRefusal, radio.mmsi, change.confirmedMmsi.value_or(std::string()))
                .toStdString());
    } else if (result == 0) {
        request.m_message = ShownValue(tr("Identity Written!\nMMSI: %1\nSAME codes: %2")
                                           .arg(MmsiWithForm(radio.mmsi), IdentityTexts::SameCodesLine(radio.sameCodes))
                                           .toStdString());
    }
}
