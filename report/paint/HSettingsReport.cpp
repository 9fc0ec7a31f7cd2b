#include "HSettingsReport.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// The pixel size (the em) at which the font's character cell is cellHeight high. The cell's share
// of the em is the font's own; it is read at a large size, where no rounding blurs it.
int EmForCellHeight(QFont font, int cellHeight)
{
    constexpr int kProbeSize = 1000;
    font.setPixelSize(kProbeSize);
    const QFontMetricsF metrics(font);
    const qreal cell = metrics.ascent() + metrics.descent();
    return cell > 0 ? qRound(cellHeight * kProbeSize / cell) : cellHeight;
}

}  // namespace

HSettingsReport::HSettingsReport(std::vector<ReportPage> pages) : m_pages(std::move(pages)), m_font(ReportFont()) {}

QFont HSettingsReport::ReportFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setKerning(false);
    font.setPixelSize(EmForCellHeight(font, kCellHeight));
    return font;
}

// Measured unrounded: rounded one by one, ascent and descent would make the cell a unit higher.
void HSettingsReport::PlanPages(QPainter& painter)
{
    const QFontMetricsF metrics(m_font, painter.device());
    m_linePitch = qRound(metrics.height() + std::max(metrics.leading(), 0.0));
    m_characterWidth = qRound(metrics.averageCharWidth());
    m_ascent = qRound(metrics.ascent());
}

void HSettingsReport::PrintPage(QPainter& painter, int pageNumber)
{
    if (pageNumber < 1 || pageNumber > TotalPages())
        return;
    const QFont previousFont = painter.font();
    painter.setFont(m_font);
    m_lineCounter = 0;
    for (const std::string& line : m_pages[static_cast<std::size_t>(pageNumber - 1)]) {
        DrawLine(painter, kLeftMarginChars * m_characterWidth, m_linePitch * m_lineCounter, line);
        ++m_lineCounter;
    }
    painter.setFont(previousFont);
}

// (x, y) is the top left corner of the line.
void HSettingsReport::DrawLine(QPainter& painter, int x, int y, const std::string& text) const
{
    painter.drawText(QPoint(x, y + m_ascent), QString::fromStdString(text));
}

bool PaintReport(HSettingsReport& report, QPagedPaintDevice& device, int firstPage, int lastPage)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Whatever the device's resolution, one unit is 1/600 inch.
    painter.scale(device.logicalDpiX() / double(HSettingsReport::kUnitsPerInch),
                  device.logicalDpiY() / double(HSettingsReport::kUnitsPerInch));
    report.PlanPages(painter);
    const int first = firstPage > 0 ? firstPage : 1;
    const int last = lastPage > 0 ? std::min(lastPage, report.TotalPages()) : report.TotalPages();
    for (int page = first; page <= last; ++page) {
        if (page > first)
            device.newPage();
        report.PrintPage(painter, page);
    }
    return painter.end();
}
