#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "UiServices.h"

// A UI-services stand-in for widget tests: records every message and answers every question and
// dialog from queues the test fills. An empty queue answers as a user cancelling would.
class RecordingUiServices : public UiServices {
public:
    struct Message {
        QString text;
        MessageStyle style;
    };

    QList<Message> messages;
    QList<MessageAnswer> answers;  // for questions (Yes/No, Yes/No/Cancel)
    QStringList openFileNames;     // answers of the open dialog; "" cancels
    QStringList saveFileNames;     // answers of the save dialog; "" cancels
    QList<FileDialogRequest> fileRequests;
    QStringList passwords;         // typed passwords; an empty queue presses Cancel
    QList<int> productSelections;  // empty queue: the first choice
    int passwordRequests = 0;
    // Answers a dialog that RunModalDialog runs: looks at it, changes it, and gives true for OK.
    // Without it every dialog is cancelled.
    std::function<bool(QDialog&)> dialogAnswer;
    QStringList dialogTitles;         // of every dialog run
    std::function<void()> onMessage;  // called as each message is shown, e.g. to look at the window

    MessageAnswer ShowMessage(const QString& text, MessageStyle style) override
    {
        messages.append({text, style});
        if (onMessage) {
            onMessage();
        }
        if (style.buttons == MessageButtons::Ok) {
            return MessageAnswer::Ok;
        }
        if (answers.isEmpty()) {
            return style.buttons == MessageButtons::YesNoCancel ? MessageAnswer::Cancel : MessageAnswer::No;
        }
        return answers.takeFirst();
    }

    QString AskOpenFileName(const FileDialogRequest& request) override
    {
        fileRequests.append(request);
        return openFileNames.isEmpty() ? QString() : openFileNames.takeFirst();
    }

    QString AskSaveFileName(const FileDialogRequest& request) override
    {
        fileRequests.append(request);
        return saveFileNames.isEmpty() ? QString() : saveFileNames.takeFirst();
    }

    bool AskPassword(QString& typed) override
    {
        ++passwordRequests;
        if (passwords.isEmpty()) {
            return false;
        }
        typed = passwords.takeFirst();
        return true;
    }

    int AskProductSelection() override { return productSelections.isEmpty() ? 0 : productSelections.takeFirst(); }

    bool RunModalDialog(QDialog& dialog) override
    {
        dialogTitles.append(dialog.windowTitle());
        const bool ok = dialogAnswer && dialogAnswer(dialog);
        if (ok) {
            dialog.accept();
        } else {
            dialog.reject();
        }
        return ok;
    }

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const Message& message : messages) {
            texts.append(message.text);
        }
        return texts;
    }
};
