// The settings report from the program: Print, Print Preview and Export as PDF, from whichever
// editing view is showing.
#include "CommandIds.h"
#include "FileSizeLimit.h"
#include "HChoiceCombo.h"
#include "HSwitchSplitter.h"
#include "NavItems.h"
#include "PdfText.h"
#include "ProgramFixture.h"
#include "dialogs/CPrintSetupDlg.h"
#include "views/HCommonView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// What the preview showed while it was open.
struct PreviewSeen {
    bool shown = false;
    int pageCount = 0;
    bool printInProgress = false;
    bool frameClosed = false;
    QStringList messages;
};

std::string PdfText(const QString& path)
{
    return PdfFixedText(path.toStdString());
}

}  // namespace

class ReportPrintTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reportCommandsRestWhileTheTreeIsActive();
    void previewShowsEveryPageAndNoSaveQuestionWhileOpen();
    void printPaintsTheChosenPagesOnTheChosenPrinter();
    void cancelledPrintDialogPrintsNothing();
    void printSetupChoosesThePrinterAndPaperOfTheNextReports();
    void exportStoresTheViewsEditsFirst();
    void exportThatCannotWriteSaysSo();

private:
    void ActivateEditingView();
    void AnswerPrintDialog(bool print);
    bool Enabled(int commandId) const { return m_program->frame->Action(commandId)->isEnabled(); }
    PreviewSeen RunPreview();

    std::unique_ptr<ProgramFixture> m_program;
    QList<int> m_offeredPageCounts;  // by each print dialog
};

void ReportPrintTest::init()
{
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->StartWithNewDocument());
    m_program->ui.messages.clear();
    m_offeredPageCounts.clear();
}

void ReportPrintTest::cleanup()
{
    m_program.reset();
}

// A click into the right-hand pane, as a user starts working in a view.
void ReportPrintTest::ActivateEditingView()
{
    QWidget* pane = m_program->frame->Splitter()->widget(CMainFrame::kViewColumn);
    QTest::mouseClick(pane, Qt::LeftButton, {}, pane->rect().center());
    QVERIFY(Enabled(CommandId::FilePrint));
}

void ReportPrintTest::reportCommandsRestWhileTheTreeIsActive()
{
    const int commands[] = {CommandId::FilePrint, CommandId::FilePrintPreview, CommandId::FileExportPdf};
    for (const int id : commands) {
        QVERIFY(!Enabled(id));
    }
    ActivateEditingView();
    for (const int id : commands) {
        QVERIFY(Enabled(id));
    }
    m_program->ClickItem(NavItem::CommonSetup);
    QVERIFY(!Enabled(CommandId::FilePrint));
    QTest::keyClick(m_program->frame->TreeView(), Qt::Key_F6);
    QVERIFY(Enabled(CommandId::FilePrint));
    // A menu that took the focus for a moment and gave it back changes nothing.
    m_program->frame->TreeView()->setFocus(Qt::PopupFocusReason);
    QVERIFY(Enabled(CommandId::FilePrint));
}

// The print dialog records the pages it offers and is answered with Print or Cancel. It shows
// first, as it then takes the printer's settings into its fields, and Print takes them back.
void ReportPrintTest::AnswerPrintDialog(bool print)
{
    m_program->ui.dialogAnswer = [this, print](QDialog& dialog) {
        const auto& printDialog = dynamic_cast<QPrintDialog&>(dialog);
        m_offeredPageCounts.append(printDialog.minPage() == 1 ? printDialog.maxPage() : -1);
        dialog.show();
        return print;
    };
}

// Runs Print Preview; while it is open, looks at it and tries to close the main window.
PreviewSeen ReportPrintTest::RunPreview()
{
    PreviewSeen seen;
    QTimer::singleShot(0, this, [this, &seen] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview) {
            return;
        }
        seen.shown = true;
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        if (QTest::qWaitFor([pages] { return pages->pageCount() > 0; })) {
            seen.pageCount = pages->pageCount();
        }
        seen.printInProgress = m_program->state.printInProgress;
        seen.frameClosed = m_program->frame->close();
        seen.messages = m_program->ui.MessageTexts();
        preview->reject();
    });
    m_program->frame->Action(CommandId::FilePrintPreview)->trigger();
    return seen;
}

// The frame does not ask its save question, nor close, while the preview is open, and asks it
// again after.
void ReportPrintTest::previewShowsEveryPageAndNoSaveQuestionWhileOpen()
{
    ActivateEditingView();
    QVERIFY(!m_program->state.printInProgress);
    const PreviewSeen seen = RunPreview();
    QVERIFY(seen.shown);
    QCOMPARE(seen.pageCount, 5);  // settings, USA, INTL, CANADA, weather
    QVERIFY(seen.printInProgress);
    QVERIFY(!seen.frameClosed);  // nor does it close without the question
    QCOMPARE(seen.messages, QStringList());
    QVERIFY(!m_program->state.printInProgress);

    m_program->ui.answers = {MessageAnswer::Cancel};
    QVERIFY(!m_program->frame->close());
    QCOMPARE(m_program->ui.MessageTexts(), QStringList{"Save changes to <none>?"});
}

void ReportPrintTest::printPaintsTheChosenPagesOnTheChosenPrinter()
{
    ActivateEditingView();
    QPrinter& printer = m_program->frame->Printer();
    const QString all = m_program->PathOf("all.pdf");
    printer.setOutputFileName(all);
    AnswerPrintDialog(true);
    m_program->frame->Action(CommandId::FilePrint)->trigger();
    QCOMPARE(m_offeredPageCounts, QList<int>{5});
    QCOMPARE(PdfPageCount(all.toStdString()), 5);
    QVERIFY(!m_program->state.printInProgress);

    // Pages 2 and 3 as the print dialog chose them; the range is not kept for the next print.
    const QString some = m_program->PathOf("some.pdf");
    printer.setOutputFileName(some);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    m_program->frame->Action(CommandId::FilePrint)->trigger();
    const std::vector<std::vector<std::string>> pages = TextPagesOnPaper(PdfText(some));
    QCOMPARE(pages.size(), std::size_t(2));
    QCOMPARE(pages[0].front(), std::string("***  Programable USA Channel  ***"));
    QCOMPARE(pages[1].front(), std::string("***  Programable Intl Channel  ***"));
    QCOMPARE(printer.printRange(), QPrinter::AllPages);
}

void ReportPrintTest::cancelledPrintDialogPrintsNothing()
{
    ActivateEditingView();
    const QString path = m_program->PathOf("never.pdf");
    m_program->frame->Printer().setOutputFileName(path);
    AnswerPrintDialog(false);
    m_program->frame->Action(CommandId::FilePrint)->trigger();
    QCOMPARE(m_offeredPageCounts, QList<int>{5});
    QVERIFY(!QFile::exists(path));
}

// Print Setup offers the printers and a PDF file. OK puts the choice into the printer of Print,
// Print Preview and Export as PDF; Cancel changes nothing.
void ReportPrintTest::printSetupChoosesThePrinterAndPaperOfTheNextReports()
{
    ActivateEditingView();
    QStringList offered;
    m_program->ui.dialogAnswer = [&offered](QDialog& dialog) {
        auto& setup = dynamic_cast<CPrintSetupDlg&>(dialog);
        for (int i = 0; i < setup.PrinterList()->count(); ++i) {
            offered.append(setup.PrinterList()->itemText(i));
        }
        setup.PrinterList()->setCurrentIndex(setup.PrinterList()->findText(CPrintSetupDlg::PdfFileEntry()));
        setup.PaperList()->setCurrentIndex(setup.PaperList()->findText(QPageSize(QPageSize::Letter).name()));
        setup.LandscapeButton()->setChecked(true);
        for (int side = 0; side < 4; ++side) {
            setup.MarginBox(side)->setValue(20);
        }
        return true;
    };
    m_program->frame->Action(CommandId::FilePrintSetup)->trigger();
    QCOMPARE(offered, QPrinterInfo::availablePrinterNames() << CPrintSetupDlg::PdfFileEntry());
    QPrinter& printer = m_program->frame->Printer();
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    const QPageLayout chosen = printer.pageLayout();
    QVERIFY(chosen.pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
    QCOMPARE(chosen.orientation(), QPageLayout::Landscape);
    QCOMPARE(chosen.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));

    const QString path = m_program->PathOf("letter.pdf");
    printer.setOutputFileName(path);
    AnswerPrintDialog(true);
    m_program->frame->Action(CommandId::FilePrint)->trigger();
    const PdfPageSize sheet = FirstPdfPageSize(path.toStdString());
    QCOMPARE(std::pair(qRound(sheet.width), qRound(sheet.height)), std::pair(792, 612));  // Letter on its side

    m_program->ui.dialogAnswer = [](QDialog& dialog) {
        auto& setup = dynamic_cast<CPrintSetupDlg&>(dialog);
        setup.PaperList()->setCurrentIndex(setup.PaperList()->findText(QPageSize(QPageSize::A5).name()));
        setup.PortraitButton()->setChecked(true);
        return false;
    };
    m_program->frame->Action(CommandId::FilePrintSetup)->trigger();
    QVERIFY(printer.pageLayout().isEquivalentTo(chosen));
}

// An edit still in its view reaches the report, written beside the proposed name's folder.
void ReportPrintTest::exportStoresTheViewsEditsFirst()
{
    m_program->ClickItem(NavItem::CommonSetup);
    ActivateEditingView();
    auto* view = qobject_cast<HCommonView*>(m_program->frame->View(ViewKind::Common));
    view->ScanResumeList()->SelectValue(3, 0);
    const QString path = m_program->PathOf("report.pdf");
    m_program->ui.saveFileNames = {path};
    m_program->frame->Action(CommandId::FileExportPdf)->trigger();

    QCOMPARE(m_program->ui.fileRequests.size(), 1);
    QCOMPARE(m_program->ui.fileRequests.front().title, QStringLiteral("Export as PDF"));
    QCOMPARE(m_program->ui.fileRequests.front().filter, QStringLiteral("PDF files (*.pdf)"));
    QVERIFY(m_program->ui.fileRequests.front().directory.endsWith(QStringLiteral("/report.pdf")));
    QCOMPARE(m_program->ui.MessageTexts(), QStringList());
    const std::vector<std::vector<std::string>> pages = TextPagesOnPaper(PdfText(path));
    QCOMPARE(pages.size(), std::size_t(5));
    QVERIFY(std::find(pages[0].begin(), pages[0].end(), "     SCAN Resume Time         : 3 secs") != pages[0].end());
}

// No file can be made in a missing folder; on a full disk the message says why under its first line.
void ReportPrintTest::exportThatCannotWriteSaysSo()
{
    ActivateEditingView();
    const QString path = m_program->PathOf("missing/report.pdf");
    m_program->ui.saveFileNames = {path};
    m_program->frame->Action(CommandId::FileExportPdf)->trigger();
    QCOMPARE(m_program->ui.MessageTexts(), QStringList{"Problem opening file\r\n" + path});

    m_program->ui.messages.clear();
    m_program->ui.saveFileNames = {m_program->PathOf("report.pdf")};
    {
        const FileSizeLimit diskFull(1024);
        m_program->frame->Action(CommandId::FileExportPdf)->trigger();
    }
    QCOMPARE(m_program->ui.MessageTexts(), QStringList{"Problem writing to file\nFile too large"});
    QCOMPARE(m_program->ui.messages.front().style.icon, MessageIcon::Stop);
    QVERIFY(!QFileInfo::exists(m_program->PathOf("report.pdf")));
}

QTEST_MAIN(ReportPrintTest)
#include "ReportPrintTest.moc"
