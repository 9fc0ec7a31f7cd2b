#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About dialog: the program's version in a large fixed-pitch font, the product, the maker and
// a rights notice. Shown with the main window as parent, it opens centred over it. F1 in it opens
// the help of the About dialog.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kMakerName = "Norrow Bay Radio Works";

    explicit CAboutDlg(QWidget* parent = nullptr);

    QLabel* VersionLine() const { return m_version; }
    QLabel* ProductLine() const { return m_product; }
    QLabel* MakerLine() const { return m_maker; }
    QLabel* RightsNotice() const { return m_rights; }
    QLabel* CountryLine() const { return m_country; }
    QPushButton* OkButton() const { return m_ok; }

private:
    QLabel* m_version;
    QLabel* m_product;
    QLabel* m_maker;
    QLabel* m_rights;
    QLabel* m_country;  // never shown
    QPushButton* m_ok;
};
