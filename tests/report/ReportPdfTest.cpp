// The report drawn on paper through Qt's PDF output: every line of the fullest page falls inside
// the printable area of A4 and of Letter, and reads back as it was written.

#include "ReportPdf.h"
#include "HAvailableChannelParams.h"
#include "HSettingsReport.h"
#include "HUsaChannelParams.h"
#include "ImageModel.h"
#include "PdfText.h"
#include "SettingsReport.h"

#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QRectF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The report's character width in points, as the report measures it on the PDF device.
double CharacterWidthPoints(const std::vector<ReportPage>& pages)
{
    HSettingsReport report(pages);
    QImage scratch(1, 1, QImage::Format_RGB32);
    scratch.setDotsPerMeterX(qRound(HSettingsReport::kUnitsPerInch / 0.0254));
    scratch.setDotsPerMeterY(qRound(HSettingsReport::kUnitsPerInch / 0.0254));
    QPainter painter(&scratch);
    report.PlanPages(painter);
    return report.CharacterWidth() * 72.0 / HSettingsReport::kUnitsPerInch;
}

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
    const double characterWidth = CharacterWidthPoints(pages);
    EXPECT_NEAR(characterWidth, 5.04, 0.01);  // a font 70/600 inch high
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
        EXPECT_EQ(TextPagesOnPaper(PdfFixedText(path, characterWidth, area)), TextPagesOnPaper(ReportText(pages)));
    }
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
