#pragma once

#include <QDialog>

class QRadioButton;

// Lets the user say which product a file with an unknown product number belongs to. It has no
// Cancel: closing it any other way than with OK gives the first choice.
class CProductSelectDlg : public QDialog {
    Q_OBJECT

public:
    explicit CProductSelectDlg(QWidget* parent = nullptr);

    // 0 for SV62A, 1 for SV62B: the choice after OK, otherwise 0.
    int Selection() const;
    QRadioButton* SecondChoice() const { return m_second; }

private:
    QRadioButton* m_first;
    QRadioButton* m_second;
};
