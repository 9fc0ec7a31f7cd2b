#pragma once

#include <QFileDialog>

class QTreeView;

// Qt's own file dialog with its columns wide enough for what they show: the names the program
// gives its files (a backup's is the longest), a settings file's type, and the sizes and dates as
// this locale writes them, and itself wide enough to show them all side by side. Qt sizes the
// columns for short sample texts and the dialog narrower than their sum, which cuts them. A native
// dialog of the desktop has no such columns and is left as it is.
class FileDialog : public QFileDialog {
    Q_OBJECT

public:
    FileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LabelLists();
    void WidenSidebar();
    void WidenDetailColumns(QTreeView& view);
    void FitDetailColumns(QTreeView& view);
};
