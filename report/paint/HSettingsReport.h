#pragma once

#include "SettingsReport.h"

#include <QFont>

#include <vector>

class QPagedPaintDevice;
class QPainter;

// The settings report on paper: its lines drawn one below the other in a fixed-pitch font. The
// report measures in units of 1/600 inch on every device, so that the printed page, the preview
// and the PDF file show it at one size.
class HSettingsReport {
public:
    static constexpr int kUnitsPerInch = 600;
    // The height of the font's character cell, ascent and descent together, in those units: a
    // line of about 8.4 points, with letters of an em of about 7.4.
    static constexpr int kCellHeight = 70;
    static constexpr int kLeftMarginChars = 5;

    explicit HSettingsReport(std::vector<ReportPage> pages);

    int TotalPages() const { return static_cast<int>(m_pages.size()); }

    // Takes the line pitch (height and external leading) and the average character width of the
    // report font on the painter's device.
    void PlanPages(QPainter& painter);
    // Draws page pageNumber (from 1) in 1/600-inch units; a number outside the report draws
    // nothing.
    void PrintPage(QPainter& painter, int pageNumber);

    // "Courier New" asked for with a fixed-pitch hint, so that an installed monospace font stands in,
    // sized so that its character cell is kCellHeight high.
    static QFont ReportFont();

private:
    void DrawLine(QPainter& painter, int x, int y, const std::string& text) const;

    std::vector<ReportPage> m_pages;
    QFont m_font;
    int m_linePitch = 0;
    int m_characterWidth = 0;
    int m_ascent = 0;
    int m_lineCounter = 0;
};

// The print loop over a paged device: pages firstPage to lastPage (from 1; 0 and 0 for all of
// them), a new sheet between two. False when the device cannot be painted on.
bool PaintReport(HSettingsReport& report, QPagedPaintDevice& device, int firstPage = 0, int lastPage = 0);
