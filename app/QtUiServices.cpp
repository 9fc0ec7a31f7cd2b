/*
 * Implements the UiServices calls with Qt dialogs parented to the window given by SetParentWindow.
 * Messages go through ExecMessageBox, which widens the box to fit its title. The enum mappings
 * translate the program's icon, button and answer kinds to and from QMessageBox values. The save
 * request loops until the user picks a file that is not read-only, or cancels.
 */
#include "QtUiServices.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "SettingsFile.h"
#include "SettingsFilePaths.h"
#include "Strings.h"
#include "WindowTitleWidth.h"
#include "dialogs/CPasswordDlg.h"
#include "dialogs/CProductSelectDlg.h"
#include "dialogs/FileDialog.h"

namespace {

// MessageIcon::None, and any value the switch does not name, give a box without an icon.
QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Yes, No and Cancel map one to one; every other button, Ok included, reads as Ok.
MessageAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::Ok;
    }
}

// A message box sizes itself to its texts when it shows, which can leave too little room for its
// title; a strut across its layout keeps it as wide as the title needs.
int ExecMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                   QMessageBox::StandardButtons buttons, QWidget* parent)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Only when the box's layout is a grid: then a zero-height strut as wide as the title fills a
    // new bottom row across all columns; otherwise the box keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(WindowTitleWidth(box), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box.exec();
}

// As the file writer counts it: also a file without any write bit that root could write anyway,
// such as a backup.
bool IsReadOnlyFile(const QString& path)
{
    return CheckImageFileTarget(LocalPath(path)).status == ImageFileStatus::ReadOnly;
}

}  // namespace

MessageAnswer QtUiServices::ShowMessage(const QString& text, MessageStyle style)
{
    QString shown = text;
    // The string table's texts use "\r\n" breaks, as in "Problem opening file\r\nFile Name = %1";
    // they become single newlines here.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return AnswerOf(ExecMessageBox(IconOf(style.icon), LoadTarnString(StringId::ApplicationTitle), shown,
                                   ButtonsOf(style.buttons), m_parent));
}

QString QtUiServices::AskOpenFileName(const FileDialogRequest& request)
{
    FileDialog dialog(m_parent, request.title, request.directory, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // An empty path means the dialog was cancelled; value(0) also gives an empty string when
    // nothing is selected.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// Asks again while the chosen file is read-only, as the save dialog refuses such a target.
QString QtUiServices::AskSaveFileName(const FileDialogRequest& request)
{
    FileDialog dialog(m_parent, request.title, request.directory, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The same dialog is shown again, so the user's folder and typed name stay in place after the
    // warning.
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        if (!IsReadOnlyFile(path)) {
            return path;
        }
        // Parented to the file dialog so the warning appears over it, under the dialog's own
        // title.
        ExecMessageBox(
            QMessageBox::Warning, request.title,
            QCoreApplication::translate("QtUiServices", "%1\nThis file is read-only.\nChoose another file name.")
                .arg(path),
            QMessageBox::Ok, &dialog);
    }
    return {};
}

bool QtUiServices::AskPassword(QString& typed)
{
    CPasswordDlg dialog(m_parent);
    // On cancel `typed` keeps whatever it held before.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    typed = dialog.Password();
    return true;
}

int QtUiServices::AskProductSelection()
{
    CProductSelectDlg dialog(m_parent);
    // The exec result is not checked: the selection is read however the dialog closed.
    dialog.exec();
    return dialog.Selection();
}

bool QtUiServices::RunModalDialog(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}
