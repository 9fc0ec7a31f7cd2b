// The report drawn on paper through Qt's PDF output: every line of the fullest page falls inside
// the printable area of A4 and of Letter and reads back as it was written, and each line is the
// font's character cell high.

#include "ReportPdf.h"
#include "HAvailableChannelParams.h"
#include "HSettingsReport.h"
#include "HUsaChannelParams.h"
#include "ImageModel.h"
#include "PdfText.h"
#include "SettingsReport.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QRectF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// All five groups on and all 82 USA channels enabled: the USA section fills a page of 64 lines.
std::vector<ReportPage> FullestReport()
{
    HImageModel model;
    model.CopyDefaultImage(kProductType62A);
    model.DecodeAllParams();
    model.AvailableChannel().SetValue(HAvailableChannelParams::kExpEnable, 1);
    for (int i = 0; i < model.Usa().GetChannelCount(); ++i)
        model.Usa().SetField(i, ChannelField::Enable, 1);
    return BuildSettingsReport(model, "/home/skipper/a-long-name-for-the-boat-settings.vlm");
}

struct PaperCase {
    const char* name;
    QPageSize::PageSizeId size;
    double marginMillimetres;
};

TEST(ReportPdfTest, EveryLineFitsThePrintableAreaOfTheSheet)
{
    const std::vector<ReportPage> pages = FullestReport();
    ASSERT_EQ(pages[1].size(), 68u);  // four heads and 64 channels
    QTemporaryDir folder;
    const PaperCase cases[] = {
        {"A4", QPageSize::A4, 10},
        {"Letter", QPageSize::Letter, 10},
        {"Letter, wide margins", QPageSize::Letter, 12.7},
    };
    for (const PaperCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QPageLayout layout(
            QPageSize(c.size), QPageLayout::Portrait,
            QMarginsF(c.marginMillimetres, c.marginMillimetres, c.marginMillimetres, c.marginMillimetres),
            QPageLayout::Millimeter);
        const std::string path = folder.filePath(QStringLiteral("report.pdf")).toStdString();
        ASSERT_TRUE(WriteReportPdf(path, pages, layout).Ok());
        EXPECT_EQ(PdfPageCount(path), static_cast<int>(pages.size()));
        const QRectF printable = layout.paintRect(QPageLayout::Point);
        const PdfArea area{printable.x(), printable.y(), printable.width(), printable.height()};
        EXPECT_EQ(TextPagesOnPaper(PdfFixedText(path, area)), TextPagesOnPaper(ReportText(pages)));
    }
}

// A line of the report is the font's character cell, 70 units of 1/600 inch high: so are the
// boxes of the words and the distance from one line to the next, and a character is as wide as
// the font's design makes it beside that cell.
TEST(ReportPdfTest, TheFontsCharacterCellIs70UnitsHigh)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("report.pdf")).toStdString();
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                         QPageLayout::Millimeter);
    ASSERT_TRUE(WriteReportPdf(path, FullestReport(), a4).Ok());
    const PdfTextMeasures measured = MeasurePdfText(path);

    constexpr double kUnit = 72.0 / HSettingsReport::kUnitsPerInch;  // in points
    constexpr double kCell = HSettingsReport::kCellHeight * kUnit;   // 8.4 points
    QFont design = HSettingsReport::ReportFont();
    design.setPixelSize(1000);
    const QFontMetricsF designMetrics(design);
    const double widthPerCell = designMetrics.averageCharWidth() / (designMetrics.ascent() + designMetrics.descent());
    EXPECT_NEAR(measured.cellHeight, kCell, 0.5 * kUnit);
    EXPECT_NEAR(measured.linePitch, kCell, 0.5 * kUnit);
    EXPECT_NEAR(measured.characterWidth, kCell * widthPerCell, 0.5 * kUnit);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Fonts need a GUI application; no display is needed for a PDF file.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
