/*
 * Renders the report pages into a PDF held in memory and writes that document to a file.
 * RenderReportPdf sets the writer's resolution to the report's unit of 1/600 inch before
 * PaintReport draws, so the PDF holds the same lines at the same size as print. WriteReportPdf
 * passes the finished bytes to WriteFileReplacing.
 */
#include "ReportPdf.h"

#include "HSettingsReport.h"

#include <QBuffer>
#include <QPdfWriter>

#include <cstdint>
#include <span>

QByteArray RenderReportPdf(const std::vector<ReportPage>& pages, const QPageLayout& layout)
{
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and the report live only in this block, so both are gone before the buffer's
        // bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(HSettingsReport::kUnitsPerInch);
        writer.setCreator(QStringLiteral("Velmor"));
        writer.setTitle(QStringLiteral("Velmor settings report"));
        HSettingsReport report(pages);
        PaintReport(report, writer);
    }
    return document;
}

ImageFileResult WriteReportPdf(const std::string& path, const std::vector<ReportPage>& pages, const QPageLayout& layout)
{
    const QByteArray document = RenderReportPdf(pages, layout);
    return WriteFileReplacing(path,
                              std::span(reinterpret_cast<const std::uint8_t*>(document.constData()),
                                        static_cast<std::size_t>(document.size())));
}
