#pragma once

#include <QFileDialog>

// Qt's own file dialog with its Size and Date Modified columns wide enough for the sizes and dates
// as this locale writes them: the dialog sizes them for short sample texts, which cuts them. A
// native dialog of the desktop has no such columns and is left as it is.
class FileDialog : public QFileDialog {
    Q_OBJECT

public:
    FileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void WidenDetailColumns();
};
