#pragma once

#include <QDialog>
#include <QString>

#include <vector>

#include "ChannelSheetImport.h"
#include "ImageComparison.h"

class QLabel;
class QPushButton;
class QTableWidget;

// What a change of the whole document would do, shown before it is made: Import Channels, Import
// Settings From, and a paste or change of channels in the grid that cannot be taken whole. It lists
// the settings that would change as Compare With lists them, then the cells of a sheet that are
// refused or taken as another value (line, channel or setting, column, cell, what happens and why),
// then a remark.
// Apply makes the change, which Edit > Undo takes back as one step; Cancel leaves the document as
// it is.
class HChangePreviewDialog : public QDialog {
    Q_OBJECT

public:
    struct Content {
        QString title;   // the command: "Import Channels"
        QString source;  // where the change comes from: a file's path, "the clipboard"
        HImageComparison changes;
        std::vector<SheetNote> notes;
        QString remark;        // a further line below the lists; may be empty
        bool fromFile = true;  // the notes give the lines of the file
    };

    explicit HChangePreviewDialog(Content content, QWidget* parent = nullptr);

    QTableWidget* ChangeTable() const { return m_changeTable; }
    QTableWidget* NoteTable() const { return m_noteTable; }
    QLabel* Summary() const { return m_summary; }
    QPushButton* ApplyButton() const { return m_apply; }

private:
    QTableWidget* BuildNoteTable();
    QString SummaryText() const;

    Content m_content;
    QTableWidget* m_changeTable;
    QTableWidget* m_noteTable;
    QLabel* m_summary;
    QPushButton* m_apply;
};
