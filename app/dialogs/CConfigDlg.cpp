#include "dialogs/CConfigDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>

#include "HSerialPort.h"
#include "PortType.h"
#include "ProgramLanguage.h"
#include "TarnSettings.h"
#include "comm/CommDialogLayout.h"
#include "dialogs/PortTexts.h"
#include "help/HelpContexts.h"
#include "help/HelpKeys.h"

namespace {

// The template's measures in dialog units.
constexpr QSize kDialogUnits{179, 115};
constexpr QRect kOkUnits{59, 94, 50, 14};
constexpr QRect kCancelUnits{122, 94, 50, 14};
constexpr QRect kTitleUnits{10, 10, 95, 15};
constexpr QRect kCableCheckUnits{17, 27, 54, 12};
constexpr QRect kPortListUnits{75, 46, 65, 12};
constexpr QRect kPortLabelUnits{14, 46, 49, 12};
constexpr QRect kBaudRateListUnits{75, 65, 51, 12};
constexpr QRect kBaudRateLabelUnits{14, 65, 49, 12};
// The backup switch and the two lines about the ports below it: from the labels' left edge to the
// buttons' right edge, below the baud rate list.
constexpr QRect kPortLinesUnits{14, 80, 158, 0};
constexpr int kGapUnits = 4;
constexpr int kButtonGapUnits = 8;  // between the last line and the buttons

constexpr int kLowestListedPort = 1;
constexpr int kHighestListedPort = 256;

// A list that asks for its items to be built again whenever it drops down.
class RefillingComboBox : public QComboBox {
public:
    RefillingComboBox(std::function<void()> refill, QWidget* parent) : QComboBox(parent), m_refill(std::move(refill)) {}

    void showPopup() override
    {
        m_refill();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_refill;
};

}  // namespace

CConfigDlg::CConfigDlg(TarnSettings& settings, HPortMap portMap, const HPortSource& ports, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_ports(ports, portMap), m_selectedPort(settings.comPort)
{
    setWindowTitle(tr("Configuration"));
    QFont font(QStringLiteral("Courier New"), 8);
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);
    CreateControls();
    m_cableCheck->setChecked(RememberedPortTypeFor(portMap.DevicePath(HSerialPort::ClampedPortNumber(
                                 static_cast<std::uint32_t>(m_selectedPort)))) == kPortTypeModem);
    FillLists();
    SelectPort();
    ShowPortLines();
}

void CConfigDlg::CreateControls()
{
    m_title = new QLabel(tr("Select COM Port"), this);
    // Hidden and disabled as designed; it holds whether the configured port was modem-class.
    m_cableCheck = new QCheckBox(QStringLiteral("&KTU-42"), this);
    m_cableCheck->setEnabled(false);
    m_cableCheck->hide();
    m_portList = new RefillingComboBox(
        [this] {
            FillLists();
            SelectPort();
            ShowPortLines();
        },
        this);
    m_portList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_portLabel = new QLabel(tr("COM Port"), this);
    m_baudRateList = new QComboBox(this);
    m_baudRateLabel = new QLabel(tr("BaudRate"), this);
    m_portLabel->setBuddy(m_portList);
    m_baudRateLabel->setBuddy(m_baudRateList);
    m_keepBackups = new QCheckBox(tr("Keep &backups of the radio's settings"), this);
    m_keepBackups->setChecked(m_settings.keepBackups);
    m_languageLabel = new QLabel(tr("&Language"), this);
    m_languageList = new QComboBox(this);
    for (const LanguageChoice& choice : LanguageChoices()) {
        m_languageList->addItem(choice.name, choice.code);
    }
    m_languageList->setCurrentIndex(std::max(0, m_languageList->findData(QString::fromStdString(m_settings.language))));
    m_languageLabel->setBuddy(m_languageList);
    m_languageNote = new QLabel(tr("A new language takes effect at the next start."), this);
    m_languageNote->setWordWrap(true);
    m_deviceLine = new QLabel(this);
    m_deviceLine->setWordWrap(true);
    m_problemLine = new QLabel(this);
    m_problemLine->setWordWrap(true);
    m_problemLine->setTextFormat(Qt::PlainText);
    m_problemLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    setTabOrder(m_portList, m_baudRateList);
    setTabOrder(m_baudRateList, m_keepBackups);
    setTabOrder(m_keepBackups, m_languageList);
    setTabOrder(m_languageList, m_ok);
    setTabOrder(m_ok, m_cancel);

    connect(m_portList, &QComboBox::currentIndexChanged, this, [this](int index) { OnPortSelected(index); });
    connect(m_ok, &QPushButton::clicked, this, &CConfigDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CConfigDlg::reject);
    SetHelpContext(this, HelpContextId::Configuration);
}

// Both lists from scratch: the ports as the system has them now, the baud rates with the
// configured one selected (the first when it is not one of them).
void CConfigDlg::FillLists()
{
    const QSignalBlocker portSignals(m_portList);
    m_portList->clear();
    m_ports.Discover();
    for (int number = kLowestListedPort; number <= kHighestListedPort; ++number) {
        const int kind = m_ports.GetPortKind(number);
        if (kind == kPortKindPresent || kind == kPortKindCable) {
            m_portList->addItem(PortItemText(number, kind), number);
        }
    }

    m_baudRateList->clear();
    for (const int rate : kBaudRates) {
        m_baudRateList->addItem(QString::number(rate), rate);
    }
    m_baudRateList->setCurrentIndex(std::max(0, m_baudRateList->findData(m_settings.baudRate)));
}

// The selected port again, or the first one offered when it is gone.
void CConfigDlg::SelectPort()
{
    const QSignalBlocker portSignals(m_portList);
    m_portList->setEnabled(m_portList->count() > 0);
    if (m_portList->count() == 0) {
        return;
    }
    int index = m_portList->findData(m_selectedPort);
    if (index < 0) {
        index = 0;
        m_selectedPort = m_portList->itemData(0).toInt();
    }
    m_portList->setCurrentIndex(index);
}

void CConfigDlg::OnPortSelected(int index)
{
    if (index >= 0) {
        m_selectedPort = m_portList->itemData(index).toInt();
    }
    ShowPortLines();
}

// The selected port's device and what it is; why a port is left out when the user can mend it.
void CConfigDlg::ShowPortLines()
{
    const HComPortEntry* selected = m_portList->count() > 0 ? m_ports.Find(m_selectedPort) : nullptr;
    m_deviceLine->setText(selected ? PortDeviceText(*selected) : QString());
    m_problemLine->setText(PortProblemsText(m_ports, m_portList->count() > 0));
    LayOut();
}

// The controls where the template puts them; the backup switch and the two lines about the ports
// follow the baud rate list, the lines take what height their text needs, and the buttons move
// down to keep clear of them.
void CConfigDlg::LayOut()
{
    const DialogUnits units(fontMetrics());
    m_title->setGeometry(units.ToPixels(kTitleUnits));
    m_cableCheck->setGeometry(units.ToPixels(kCableCheckUnits));
    m_portLabel->setGeometry(units.ToPixels(kPortLabelUnits));
    m_baudRateLabel->setGeometry(units.ToPixels(kBaudRateLabelUnits));
    const auto placeList = [&units](QComboBox* list, const QRect& template_) {
        const QRect area = units.ToPixels(template_);
        list->setGeometry(area.x(), area.y(), std::max(area.width(), list->sizeHint().width()),
                          list->sizeHint().height());
    };
    placeList(m_portList, kPortListUnits);
    placeList(m_baudRateList, kBaudRateListUnits);

    const QRect lines = units.ToPixels(kPortLinesUnits);
    const int gap = units.ToPixels(QSize(0, kGapUnits)).height();
    int top = std::max(lines.y(), m_baudRateList->geometry().bottom() + gap);
    // A longer translation widens the switch, and the dialog with it.
    m_keepBackups->setGeometry(lines.x(), top, std::max(lines.width(), m_keepBackups->sizeHint().width()),
                               m_keepBackups->sizeHint().height());
    top += m_keepBackups->height() + gap;
    const int labelWidth = m_languageLabel->sizeHint().width();
    const int listHeight = m_languageList->sizeHint().height();
    m_languageLabel->setGeometry(lines.x(), top, labelWidth, listHeight);
    m_languageList->setGeometry(lines.x() + labelWidth + gap, top, m_languageList->sizeHint().width(), listHeight);
    top += listHeight + gap;
    const int noteHeight = m_languageNote->heightForWidth(lines.width());
    m_languageNote->setGeometry(lines.x(), top, lines.width(), noteHeight);
    top += noteHeight + gap;
    for (QLabel* line : {m_deviceLine, m_problemLine}) {
        const int height = line->text().isEmpty() ? 0 : line->heightForWidth(lines.width());
        line->setGeometry(lines.x(), top, lines.width(), height);
        line->setVisible(height > 0);
        top += height > 0 ? height + gap : 0;
    }

    const QRect ok = units.ToPixels(kOkUnits);
    const QRect cancel = units.ToPixels(kCancelUnits);
    const int buttonGap = units.ToPixels(QSize(0, kButtonGapUnits)).height();
    const int shift = std::max(0, top - gap + buttonGap - ok.y());
    m_ok->setGeometry(ok.translated(0, shift));
    m_cancel->setGeometry(cancel.translated(0, shift));
    const QSize size = units.ToPixels(kDialogUnits);
    const int width = std::max({size.width(), m_portList->geometry().right() + gap, lines.right() + 1,
                                m_keepBackups->geometry().right() + gap});
    setFixedSize(width, size.height() + shift);
}

// The Enter key presses OK or Cancel only when that button has the focus.
void CConfigDlg::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() != m_ok && focusWidget() != m_cancel) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CConfigDlg::accept()
{
    m_settings.comPort = m_selectedPort;
    m_settings.keepBackups = m_keepBackups->isChecked();
    m_settings.language = m_languageList->currentData().toString().toStdString();
    if (m_baudRateList->currentIndex() >= 0) {
        m_settings.baudRate = m_baudRateList->currentData().toInt();
    }
    QDialog::accept();
}
