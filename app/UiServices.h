#pragma once

#include <QString>

class QDialog;

// Every message box, question and file dialog of the program passes through this interface, so
// that tests answer the questions and record the messages instead of blocking on a window.
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { None, Stop, Question, Exclamation, Information };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageStyle {
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

// A file dialog for settings files and channel sheets. The filter text is in Qt's form ("Name (*.a *.b)").
struct FileDialogRequest {
    QString title;      // the command that asks, such as "Compare With"
    QString directory;  // where the dialog opens
    QString filter;
    QString defaultSuffix;  // appended when the typed name has no extension
};

class UiServices {
public:
    virtual ~UiServices() = default;

    virtual MessageAnswer ShowMessage(const QString& text, MessageStyle style) = 0;

    // The chosen path, or an empty text when the user cancelled. The open dialog accepts only an
    // existing file; the save dialog asks before overwriting and refuses a read-only target.
    virtual QString AskOpenFileName(const FileDialogRequest& request) = 0;
    virtual QString AskSaveFileName(const FileDialogRequest& request) = 0;

    // The maintenance password dialog: true with the typed text after OK, false after Cancel.
    virtual bool AskPassword(QString& typed) = 0;

    // The product number selection: 0 for the first product, 1 for the second.
    virtual int AskProductSelection() = 0;

    // Runs one of the program's dialogs modally: true when the user closed it with OK.
    virtual bool RunModalDialog(QDialog& dialog) = 0;
};

// The two message box functions: a string of the string table by id, and the same with its "%1"
// replaced by one argument.
MessageAnswer TarnMessageBox(UiServices& ui, int stringId, MessageStyle style);
MessageAnswer TarnMessageBox(UiServices& ui, int stringId, MessageStyle style, const QString& argument);
