#pragma once

#include <QDialog>

class QLineEdit;

// Asks for the maintenance password; the text is compared by the caller after OK.
class CPasswordDlg : public QDialog {
    Q_OBJECT

public:
    explicit CPasswordDlg(QWidget* parent = nullptr);

    QString Password() const;

private:
    QLineEdit* m_edit;
};
