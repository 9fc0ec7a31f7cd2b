// The command line's PDF output, through Qt's PDF writer.
#include "ReportPdfOutput.h"

#include "HLogPrint.h"
#include "ReportPdf.h"

#include <QGuiApplication>

#include <memory>

namespace {

// Qt's own warnings (no runtime directory, say) join the log lines, which -v shows, instead of
// cluttering every run's standard error.
void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const int level = type == QtFatalMsg || type == QtCriticalMsg ? 1 : type == QtWarningMsg ? 2 : 4;
    HLogPrint::Output(level, 0, context.file != nullptr ? context.file : "Qt", context.line, message.toStdString());
}

// Fonts are found only while a GUI application runs. The command line has none, and perhaps no
// display: it gets one on the offscreen platform for as long as the PDF takes.
std::unique_ptr<QGuiApplication> StartGuiApplicationIfNone()
{
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    qInstallMessageHandler(LogQtMessage);
    static char program[] = "velmor-cli";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {program, platformOption, platform, nullptr};
    static int argc = 3;
    return std::make_unique<QGuiApplication>(argc, argv);
}

// A4 with margins of 10 mm all round, as a printer without a page set up prints.
QPageLayout CommandLinePageLayout()
{
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter};
}

}  // namespace

bool HasReportPdfOutput()
{
    return true;
}

ImageFileResult WriteReportPdfFile(const std::string& path, const std::vector<ReportPage>& pages)
{
    const std::unique_ptr<QGuiApplication> application = StartGuiApplicationIfNone();
    return WriteReportPdf(path, pages, CommandLinePageLayout());
}
