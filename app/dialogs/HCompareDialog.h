#pragma once

#include <QDialog>
#include <QString>

#include "ImageComparison.h"

class QLabel;
class QPushButton;
class QTableWidget;

// The result of File > Compare With: what differs between the document and another settings
// file, setting by setting, in a table (setting, this document, other file), with the count of
// differing bytes that no setting covers below it, and a button that copies the list as text.
class HCompareDialog : public QDialog {
    Q_OBJECT

public:
    HCompareDialog(const QString& documentName, const QString& otherFile, HImageComparison comparison,
                   QWidget* parent = nullptr);

    // Both names, then one line per difference as velmor-cli diff prints them.
    QString ListText() const;

    QTableWidget* Table() const { return m_table; }
    QLabel* Summary() const { return m_summary; }
    QPushButton* CopyButton() const { return m_copy; }

private:
    QString m_documentName;
    QString m_otherFile;
    HImageComparison m_comparison;
    QTableWidget* m_table;
    QLabel* m_summary;
    QPushButton* m_copy;
};
