/*
 * Builds the About window as one vertical layout of centred plain-text lines: the version in a
 * 20-point font, the product, the maker and the rights notice, with the OK button centred below
 * them. A country label is created but hidden and never added to the layout. The window is then
 * fixed at whichever is larger, its layout's natural size or the template size in dialog units.
 */
#include "dialogs/CAboutDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Strings.h"
#include "comm/CommDialogLayout.h"
#include "help/HelpContexts.h"
#include "help/HelpKeys.h"

namespace {

// The dialog's size in dialog units.
constexpr QSize kDialogUnits{171, 155};

// "Courier New" by name; where it is missing, a fixed-pitch font stands in.
QFont FixedPitchFont(int pointSize)
{
    QFont font(QStringLiteral("Courier New"), pointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QLabel* CentredLine(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    // Plain text, so characters such as "<" in a translation are shown as they are rather than
    // read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent),
      m_version(
          CentredLine(FormatTarnString(StringId::AboutVersionLine, LoadTarnString(StringId::VersionNumber)), this)),
      m_product(CentredLine(tr("SV62A Programming Software"), this)),
      m_maker(CentredLine(QLatin1String(kMakerName), this)),
      m_rights(CentredLine(tr("Copyright (C) 2026 %1.\nAll rights reserved.").arg(QLatin1String(kMakerName)), this)),
      m_country(new QLabel(QStringLiteral("USA"), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(tr("About"));
    setFont(FixedPitchFont(8));
    SetHelpContext(this, HelpContextId::OfWindow(DialogId::About));
    m_version->setFont(FixedPitchFont(20));
    m_product->setFont(FixedPitchFont(10));
    m_country->setFont(FixedPitchFont(15));
    m_country->setVisible(false);
    m_ok->setDefault(true);

    // Equal stretches on either side keep OK centred at any width.
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_ok);
    buttonRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    // The three equal stretches share out any spare height between the top, the gap before the
    // maker, and the gap before the buttons.
    layout->addStretch(1);
    layout->addWidget(m_version);
    layout->addSpacing(4);
    layout->addWidget(m_product);
    layout->addStretch(1);
    layout->addWidget(m_maker);
    layout->addWidget(m_rights);
    layout->addStretch(1);
    layout->addLayout(buttonRow);

    // Taken per dimension, so a longer translation can grow the window but never shrink it below
    // 171 by 155 units.
    setFixedSize(sizeHint().expandedTo(DialogUnits(fontMetrics()).ToPixels(kDialogUnits)));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}
