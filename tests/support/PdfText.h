#pragma once

#include <string>
#include <vector>

// Reading back the PDF files the program writes, through poppler's pdfinfo and pdftotext.

// The path of a program on PATH; empty when there is none.
std::string FindProgram(const std::string& name);

// The number of pages pdfinfo reports; -1 when it cannot tell.
int PdfPageCount(const std::string& pdfPath);

// The first page's size in points, as pdfinfo reports it; 0 by 0 when it cannot tell.
struct PdfPageSize {
    double width = 0;
    double height = 0;
};
PdfPageSize FirstPdfPageSize(const std::string& pdfPath);

// An area of the page in points from its top left corner; a zero width takes the whole page.
struct PdfArea {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// What the words of a PDF's text measure, in points, as pdftotext -bbox boxes them: the height of a
// word's box, which is the font's character cell; the width of a character in a fixed-pitch
// font; and the least distance between two lines of a page, the line pitch. All 0 when the PDF
// holds no text.
struct PdfTextMeasures {
    double cellHeight = 0;
    double characterWidth = 0;
    double linePitch = 0;
};
PdfTextMeasures MeasurePdfText(const std::string& pdfPath);

// The text of a PDF written in a fixed-pitch font: pdftotext -fixed at the font's character
// width, which keeps runs of spaces, pages separated by a form feed. Only text that lies within
// the area is read.
std::string PdfFixedText(const std::string& pdfPath, const PdfArea& area = {});

// Pages of text as lines, with what placing them on paper adds taken away again: spaces at the
// ends of lines, empty lines above and below the text, and the left margin that all the lines of a
// page share. Pages are separated by form feeds.
std::vector<std::vector<std::string>> TextPagesOnPaper(const std::string& text);
