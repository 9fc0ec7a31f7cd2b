// The settings report: Print, Print Preview and Export as PDF, run from whichever editing view is
// showing, and Print Setup, which chooses the printer and the paper they use.
#include "CMainFrame.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "AppState.h"
#include "CommandIds.h"
#include "FileWriteMessages.h"
#include "HLogPrint.h"
#include "HSettingsReport.h"
#include "HSwitchSplitter.h"
#include "ReportPdf.h"
#include "SettingsFilePaths.h"
#include "SettingsReport.h"
#include "UiServices.h"
#include "dialogs/CPrintSetupDlg.h"

namespace {

constexpr int kReportCommands[] = {CommandId::FilePrint, CommandId::FilePrintPreview, CommandId::FileExportPdf};

// PrintInProgress from the moment printing begins until it ends, however it ends.
class PrintingScope {
public:
    explicit PrintingScope(AppState& state) : m_state(state) { m_state.printInProgress = true; }
    ~PrintingScope() { m_state.printInProgress = false; }
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;

private:
    AppState& m_state;
};

std::vector<ReportPage> BuildReport(const FrameContext& context)
{
    return BuildSettingsReport(context.model, context.state.currentFileName.toStdString());
}

// The pages the print dialog asked for, or all of them.
void PaintChosenPages(HSettingsReport& report, QPrinter& printer)
{
    const bool ranged = printer.printRange() == QPrinter::PageRange;
    if (!PaintReport(report, printer, ranged ? printer.fromPage() : 0, ranged ? printer.toPage() : 0)) {
        HLOG(1, "The printer \"%s\" took no pages", qPrintable(printer.printerName()));
    }
}

// A page range chosen for one print is not kept for the next, nor for the preview.
void ForgetPageRange(QPrinter& printer)
{
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
}

// Beside the settings file and named after it; in the home folder for a document without a file.
QString ProposedPdfPath(const QString& currentFileName)
{
    const QFileInfo file(currentFileName);
    if (file.isAbsolute() && file.dir().exists()) {
        return file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
    }
    return QDir::home().filePath(QStringLiteral("report.pdf"));
}

}  // namespace

QPrinter& CMainFrame::Printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>();
    }
    return *m_printer;
}

void CMainFrame::OnPrintSetup()
{
    CPrintSetupDlg dialog(Printer(), QPrinterInfo::availablePrinterNames(), this);
    m_context.ui.RunModalDialog(dialog);
}

void CMainFrame::StoreEditsBeforePrint()
{
    for (const int number : m_viewNumbers) {
        if (number > 0) {
            m_splitter->SendToPaneView(number, [](RightHandView& view) { view.OnBeforePrint(); });
            return;
        }
    }
}

void CMainFrame::OnFilePrint()
{
    StoreEditsBeforePrint();
    HSettingsReport report(BuildReport(m_context));
    QPrinter& printer = Printer();
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, report.TotalPages());
    if (!m_context.ui.RunModalDialog(dialog)) {
        return;
    }
    {
        const PrintingScope printing(m_context.state);
        PaintChosenPages(report, printer);
    }
    ForgetPageRange(printer);
}

void CMainFrame::OnFilePrintPreview()
{
    StoreEditsBeforePrint();
    {
        const PrintingScope printing(m_context.state);
        HSettingsReport report(BuildReport(m_context));
        QPrintPreviewDialog preview(&Printer(), this);
        preview.resize(size());  // a page of the report is tall: as much room as the main window has
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [&report](QPrinter* printer) { PaintChosenPages(report, *printer); });
        preview.exec();
    }
    ForgetPageRange(Printer());
}

void CMainFrame::OnFileExportPdf()
{
    StoreEditsBeforePrint();
    const QString path = m_context.ui.AskSaveFileName({tr("Export as PDF"),
                                                       ProposedPdfPath(m_context.state.currentFileName),
                                                       tr("PDF files (*.pdf)"), QStringLiteral("pdf")});
    if (path.isEmpty()) {
        return;
    }
    TellFileWriteResult(m_context.ui, WriteReportPdf(LocalPath(path), BuildReport(m_context), Printer().pageLayout()),
                        path);
}

// The report belongs to the editing views: its commands rest while the user works in the tree.
void CMainFrame::UpdateReportCommands()
{
    const bool inEditingView = m_splitter->ActiveColumn() == kViewColumn;
    for (const int id : kReportCommands) {
        m_actions.at(id)->setEnabled(inEditingView);
    }
}
