/*
 * Shows and edits a QPrinter's output: a named printer or a PDF file, the paper size, the
 * orientation and the margins in millimetres. The constructor fills the printer list with the PDF
 * entry last, then ShowPrinter copies the printer's current state into the controls. Choosing
 * another printer refills the paper list through FillPaperList, and each change of paper or
 * orientation reruns LimitMargins so that no margin box can go past half the sheet. Nothing
 * touches the printer until accept, which writes the choice back with each margin raised to the
 * printer's own minimum.
 */
#include "dialogs/CPrintSetupDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "CommandIds.h"
#include "help/HelpContexts.h"
#include "help/HelpKeys.h"

namespace {

// Indexes into m_margins. LayOut lists the rows left, right, top, bottom, but the array keeps this
// order.
enum MarginSide { kLeft, kTop, kRight, kBottom };

// The papers offered for a PDF file, which takes any.
constexpr QPageSize::PageSizeId kPdfPapers[] = {QPageSize::A3,        QPageSize::A4,     QPageSize::A5,
                                                QPageSize::B5,        QPageSize::Letter, QPageSize::Legal,
                                                QPageSize::Executive, QPageSize::Tabloid};

// An empty name stands for the PDF file and gets the fixed list. A named printer gets the sizes
// the system reports for it, and FillPaperList copes when that list is empty.
QList<QPageSize> PapersOf(const QString& printerName)
{
    if (printerName.isEmpty()) {
        return {std::begin(kPdfPapers), std::end(kPdfPapers)};
    }
    return QPrinterInfo::printerInfo(printerName).supportedPageSizes();
}

// What the list tells of the chosen printer: its description and where it stands.
QString PrinterLine(const QString& printerName)
{
    // The PDF entry has no system printer to describe, so it gets a fixed sentence instead.
    if (printerName.isEmpty()) {
        return CPrintSetupDlg::tr("Print and Print Preview write the report into a PDF file.");
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    QStringList parts;
    // Empty parts are skipped so that a printer with only a description shows no stray separator.
    // With neither part, the line is empty.
    for (const QString& part : {info.description(), info.location()}) {
        if (!part.isEmpty()) {
            parts.append(part);
        }
    }
    return parts.join(QStringLiteral(" · "));
}

// Sizes and margins read from the result come in millimetres, matching the spin boxes' suffix and
// the bounds LimitMargins sets.
QPageLayout InMillimetres(QPageLayout layout)
{
    layout.setUnits(QPageLayout::Millimeter);
    return layout;
}

}  // namespace

CPrintSetupDlg::CPrintSetupDlg(QPrinter& printer, const QStringList& printerNames, QWidget* parent)
    : QDialog(parent), m_printer(printer)
{
    setWindowTitle(tr("Print Setup"));
    SetHelpContext(this, HelpContextId::OfCommand(CommandId::FilePrintSetup));
    CreateControls();
    LayOut();
    // Each printer carries its name as item data. The PDF entry, added last, carries an empty
    // string, which is how IsPdfChosen and PapersOf tell it apart.
    for (const QString& name : printerNames) {
        m_printerList->addItem(name, name);
    }
    m_printerList->addItem(PdfFileEntry(), QString());
    ShowPrinter(printer);
    // Connected only after ShowPrinter, so that setting up the controls from the printer does not
    // run these handlers.
    connect(m_printerList, &QComboBox::currentIndexChanged, this, [this] { OnPrinterChosen(); });
    connect(m_paperList, &QComboBox::currentIndexChanged, this, [this] { LimitMargins(); });
    connect(m_portrait, &QRadioButton::toggled, this, [this] { LimitMargins(); });
}

QString CPrintSetupDlg::PdfFileEntry()
{
    return tr("Print to File (PDF)");
}

void CPrintSetupDlg::CreateControls()
{
    m_printerList = new QComboBox(this);
    m_printerLine = new QLabel(this);
    m_printerLine->setTextFormat(Qt::PlainText);
    m_paperList = new QComboBox(this);
    m_portrait = new QRadioButton(tr("P&ortrait"), this);
    m_landscape = new QRadioButton(tr("L&andscape"), this);
    for (QDoubleSpinBox*& box : m_margins) {
        box = new QDoubleSpinBox(this);
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" mm"));
    }
}

void CPrintSetupDlg::LayOut()
{
    auto* printerBox = new QGroupBox(tr("Printer"), this);
    auto* printerRows = new QFormLayout(printerBox);
    printerRows->addRow(tr("&Name:"), m_printerList);
    printerRows->addRow(QString(), m_printerLine);

    auto* paperBox = new QGroupBox(tr("Paper"), this);
    auto* paperRows = new QFormLayout(paperBox);
    paperRows->addRow(tr("&Size:"), m_paperList);

    auto* orientationBox = new QGroupBox(tr("Orientation"), this);
    auto* orientationColumn = new QVBoxLayout(orientationBox);
    orientationColumn->addWidget(m_portrait);
    orientationColumn->addWidget(m_landscape);

    auto* marginBox = new QGroupBox(tr("Margins"), this);
    auto* marginRows = new QFormLayout(marginBox);
    marginRows->addRow(tr("&Left:"), m_margins[kLeft]);
    marginRows->addRow(tr("&Right:"), m_margins[kRight]);
    marginRows->addRow(tr("&Top:"), m_margins[kTop]);
    marginRows->addRow(tr("&Bottom:"), m_margins[kBottom]);

    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(orientationBox);
    pageRow->addWidget(marginBox);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerBox);
    layout->addWidget(paperBox);
    layout->addLayout(pageRow);
    layout->addWidget(buttons);
}

// The printer as it stands: a PDF file unless it prints on one of the printers offered.
void CPrintSetupDlg::ShowPrinter(const QPrinter& printer)
{
    // Only a printer in native format can match an entry. A printer set to PDF output, or one
    // whose name is not in the list, falls to the last entry, the PDF file.
    const int named = printer.outputFormat() == QPrinter::NativeFormat ? m_printerList->findData(printer.printerName())
                                                                       : -1;
    {
        const QSignalBlocker blocker(m_printerList);
        m_printerList->setCurrentIndex(named >= 0 ? named : m_printerList->count() - 1);
    }
    const QPageLayout layout = InMillimetres(printer.pageLayout());
    m_printerLine->setText(PrinterLine(m_printerList->currentData().toString()));
    // The printer's own paper is passed as the one to keep. If the chosen printer lacks it,
    // FillPaperList picks that printer's default.
    FillPaperList(layout.pageSize());
    (layout.orientation() == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);
    // The bounds must follow the chosen sheet before the values go in. Otherwise setValue would
    // clamp a stored margin to the spin box's earlier maximum.
    LimitMargins();
    const QMarginsF margins = layout.margins();
    m_margins[kLeft]->setValue(margins.left());
    m_margins[kTop]->setValue(margins.top());
    m_margins[kRight]->setValue(margins.right());
    m_margins[kBottom]->setValue(margins.bottom());
}

// Another printer offers its own papers: the chosen one stays when it has it.
void CPrintSetupDlg::OnPrinterChosen()
{
    const QString name = m_printerList->currentData().toString();
    m_printerLine->setText(PrinterLine(name));
    const int paper = m_paperList->currentIndex();
    // The paper shown now is carried over to the new printer. With an empty list an invalid
    // QPageSize is passed, and FillPaperList never appends an invalid size.
    FillPaperList(paper >= 0 ? m_paperList->itemData(paper).value<QPageSize>() : QPageSize());
}

// The papers of the chosen printer, with keep selected. A PDF file takes any paper; a printer that
// has no such paper offers its default one.
void CPrintSetupDlg::FillPaperList(const QPageSize& keep)
{
    const QString name = m_printerList->currentData().toString();
    QList<QPageSize> papers = PapersOf(name);
    const auto same = [&keep](const QPageSize& paper) { return paper.isEquivalentTo(keep); };
    // A paper missing from the list is appended only when the PDF file is chosen or the printer
    // reports no papers, so a printer's own list never gets a size it lacks. Example: keeping B4
    // with the PDF file chosen appends B4 as a ninth entry.
    if (keep.isValid() && (name.isEmpty() || papers.isEmpty()) && std::none_of(papers.begin(), papers.end(), same)) {
        papers.append(keep);
    }
    // Blocked so that refilling does not fire LimitMargins once per item; it runs once at the end
    // instead.
    const QSignalBlocker blocker(m_paperList);
    m_paperList->clear();
    for (const QPageSize& paper : papers) {
        m_paperList->addItem(paper.name(), QVariant::fromValue(paper));
    }
    const auto kept = std::find_if(papers.begin(), papers.end(), same);
    int chosen = kept != papers.end() ? static_cast<int>(kept - papers.begin()) : -1;
    // Falls back to the printer's default paper, matched by name. If that is missing too, findText
    // gives -1 and the max below picks the first entry; on an empty list the index stays -1 and
    // ChosenLayout uses A4.
    if (chosen < 0 && !name.isEmpty()) {
        chosen = m_paperList->findText(QPrinterInfo::printerInfo(name).defaultPageSize().name());
    }
    m_paperList->setCurrentIndex(std::max(chosen, 0));
    LimitMargins();
}

// No margin may take more than half the sheet.
void CPrintSetupDlg::LimitMargins()
{
    // The sheet is measured in the current orientation, so in landscape the left and right limits
    // come from the longer side. Example: A4 portrait, 210 by 297 mm, caps left and right at 105
    // and top and bottom at 148.5.
    const QSizeF sheet = ChosenLayout().fullRect(QPageLayout::Millimeter).size();
    m_margins[kLeft]->setMaximum(sheet.width() / 2);
    m_margins[kRight]->setMaximum(sheet.width() / 2);
    m_margins[kTop]->setMaximum(sheet.height() / 2);
    m_margins[kBottom]->setMaximum(sheet.height() / 2);
}

QPageLayout CPrintSetupDlg::ChosenLayout() const
{
    const int paper = m_paperList->currentIndex();
    // With no paper selected, the layout falls back on A4.
    const QPageSize size = paper >= 0 ? m_paperList->itemData(paper).value<QPageSize>() : QPageSize(QPageSize::A4);
    const QMarginsF margins(m_margins[kLeft]->value(), m_margins[kTop]->value(), m_margins[kRight]->value(),
                            m_margins[kBottom]->value());
    // The margins are whatever the boxes hold, not yet raised to the printer's minimum; accept
    // does that.
    return {size, m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
            QPageLayout::Millimeter};
}

bool CPrintSetupDlg::IsPdfChosen() const
{
    // An empty name is what the PDF entry carries as its data.
    return m_printerList->currentData().toString().isEmpty();
}

// A printer that cannot print as near the edge as asked prints at its own least margins.
void CPrintSetupDlg::accept()
{
    // The format and the printer name are set before the page, so that the layout read below
    // belongs to the chosen device.
    if (IsPdfChosen()) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        m_printer.setOutputFormat(QPrinter::NativeFormat);
        m_printer.setPrinterName(m_printerList->currentData().toString());
    }
    const QPageLayout chosen = ChosenLayout();
    m_printer.setPageSize(chosen.pageSize());
    m_printer.setPageOrientation(chosen.orientation());
    // Read after the size and orientation are set, so the minimums belong to the chosen printer
    // and paper. Each side keeps the larger of the asked and the least margin: asking for 3 mm
    // where the printer needs 5 mm gives 5 mm.
    const QMarginsF least = InMillimetres(m_printer.pageLayout()).minimumMargins();
    const QMarginsF asked = chosen.margins();
    m_printer.setPageMargins(QMarginsF(std::max(asked.left(), least.left()), std::max(asked.top(), least.top()),
                                       std::max(asked.right(), least.right()),
                                       std::max(asked.bottom(), least.bottom())),
                             QPageLayout::Millimeter);
    QDialog::accept();
}
