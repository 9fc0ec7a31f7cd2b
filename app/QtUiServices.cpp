#include "QtUiServices.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "Strings.h"
#include "dialogs/CPasswordDlg.h"
#include "dialogs/CProductSelectDlg.h"

namespace {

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

bool IsReadOnlyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isWritable();
}

}  // namespace

MessageAnswer QtUiServices::ShowMessage(const QString& text, MessageStyle style)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(IconOf(style.icon), LoadTarnString(StringId::ApplicationTitle), shown, ButtonsOf(style.buttons),
                    m_parent);
    return AnswerOf(box.exec());
}

QString QtUiServices::AskOpenFileName(const FileDialogRequest& request)
{
    return QFileDialog::getOpenFileName(m_parent, QStringLiteral("Open"), request.directory, request.filter);
}

// Asks again while the chosen file is read-only, as the save dialog refuses such a target.
QString QtUiServices::AskSaveFileName(const FileDialogRequest& request)
{
    QFileDialog dialog(m_parent, QStringLiteral("Save As"), request.directory, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        if (!IsReadOnlyFile(path)) {
            return path;
        }
        QMessageBox::warning(&dialog, QStringLiteral("Save As"),
                             QStringLiteral("%1\nThis file is read-only.\nChoose another file name.").arg(path));
    }
    return {};
}

bool QtUiServices::AskPassword(QString& typed)
{
    CPasswordDlg dialog(m_parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    typed = dialog.Password();
    return true;
}

int QtUiServices::AskProductSelection()
{
    CProductSelectDlg dialog(m_parent);
    dialog.exec();
    return dialog.Selection();
}
