/*
 * Offers two radio buttons, the first checked from the start, and a lone OK button. Selection
 * reads back 1 only when the dialog was accepted with the second button checked, and 0 in every
 * other case.
 */
#include "dialogs/CProductSelectDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "WindowTitleWidth.h"
#include "help/HelpContexts.h"
#include "help/HelpKeys.h"

CProductSelectDlg::CProductSelectDlg(QWidget* parent)
    : QDialog(parent),
      m_first(new QRadioButton(QStringLiteral("SV62A"), this)),
      m_second(new QRadioButton(QStringLiteral("SV62B"), this))
{
    setWindowTitle(tr("Product Number Select"));
    SetHelpContext(this, HelpContextId::OfWindow(DialogId::ProductSelect));
    m_first->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select Product"), this));
    layout->addWidget(m_first);
    layout->addWidget(m_second);
    layout->addWidget(buttons);
    layout->addStrut(WindowTitleWidth(*this));
}

int CProductSelectDlg::Selection() const
{
    // result() is Accepted only after OK, so closing the dialog with Escape or the window's close
    // button yields 0 even when the second button is checked.
    return result() == QDialog::Accepted && m_second->isChecked() ? 1 : 0;
}
