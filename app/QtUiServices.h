#pragma once

#include <QPointer>
#include <QWidget>

#include "UiServices.h"

// The UI services of the running program: Qt message boxes and dialogs over the main window.
class QtUiServices : public UiServices {
public:
    void SetParentWindow(QWidget* window) { m_parent = window; }

    MessageAnswer ShowMessage(const QString& text, MessageStyle style) override;
    QString AskOpenFileName(const FileDialogRequest& request) override;
    QString AskSaveFileName(const FileDialogRequest& request) override;
    bool AskPassword(QString& typed) override;
    int AskProductSelection() override;
    bool RunModalDialog(QDialog& dialog) override;

private:
    QPointer<QWidget> m_parent;
};
