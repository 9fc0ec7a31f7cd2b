#pragma once

#include <string>
#include <vector>

// Reading back the PDF files the program writes, through poppler's pdfinfo and pdftotext.

// The path of a program on PATH; empty when there is none.
std::string FindProgram(const std::string& name);

// The number of pages pdfinfo reports; -1 when it cannot tell.
int PdfPageCount(const std::string& pdfPath);

// An area of the page in points from its top left corner; a zero width takes the whole page.
struct PdfArea {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The text of a PDF laid out in a fixed-pitch font whose characters are charWidth points wide:
// pdftotext -fixed, which keeps runs of spaces, pages separated by a form feed. Only text that
// lies within the area is read.
std::string PdfFixedText(const std::string& pdfPath, double charWidth, const PdfArea& area = {});

// Pages of text as lines, with what placing them on paper adds taken away again: spaces at the
// ends of lines, empty lines above and below the text, and the left margin that all the lines of a
// page share. Pages are separated by form feeds.
std::vector<std::vector<std::string>> TextPagesOnPaper(const std::string& text);
