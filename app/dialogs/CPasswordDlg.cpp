/*
 * A modal box with one masked line edit and OK and Cancel buttons that end the dialog through
 * accept and reject. Password hands back whatever was typed, whichever button closed it.
 */
#include "dialogs/CPasswordDlg.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "WindowTitleWidth.h"

CPasswordDlg::CPasswordDlg(QWidget* parent) : QDialog(parent), m_edit(new QLineEdit(this))
{
    setWindowTitle(tr("Password"));
    m_edit->setEchoMode(QLineEdit::Password);
    // The box has no label: the title says what it asks for.
    m_edit->setAccessibleName(windowTitle());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    // The strut keeps the dialog at least as wide as the width WindowTitleWidth gives for it, so
    // the lone edit box does not shrink the window below its title.
    layout->addStrut(WindowTitleWidth(*this));
}

QString CPasswordDlg::Password() const
{
    return m_edit->text();
}
