#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QStringList>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPrinter;
class QRadioButton;

// Print Setup: the printer, or a PDF file, with the paper, the orientation and the margins it
// prints on. OK puts the choice into the printer that Print, Print Preview and Export as PDF use;
// Cancel leaves it as it was.
class CPrintSetupDlg : public QDialog {
    Q_OBJECT

public:
    // The printers offered, by name; the printer is changed only by OK and must outlive the dialog.
    CPrintSetupDlg(QPrinter& printer, const QStringList& printerNames, QWidget* parent = nullptr);

    // The printer list's entry that prints into a PDF file; the one chosen when no printer is.
    static QString PdfFileEntry();

    QComboBox* PrinterList() const { return m_printerList; }
    QComboBox* PaperList() const { return m_paperList; }
    QRadioButton* PortraitButton() const { return m_portrait; }
    QRadioButton* LandscapeButton() const { return m_landscape; }
    // Left, top, right, bottom, in millimetres.
    QDoubleSpinBox* MarginBox(int side) const { return m_margins[side]; }

    void accept() override;

private:
    void CreateControls();
    void LayOut();
    void ShowPrinter(const QPrinter& printer);
    void OnPrinterChosen();
    void FillPaperList(const QPageSize& keep);
    void LimitMargins();
    QPageLayout ChosenLayout() const;
    bool IsPdfChosen() const;

    QPrinter& m_printer;
    QComboBox* m_printerList = nullptr;
    QLabel* m_printerLine = nullptr;
    QComboBox* m_paperList = nullptr;
    QRadioButton* m_portrait = nullptr;
    QRadioButton* m_landscape = nullptr;
    QDoubleSpinBox* m_margins[4] = {};
    QMarginsF m_minimumMargins;  // of the chosen printer, in millimetres
};
