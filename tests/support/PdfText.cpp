/*
 * Gets text and measurements from PDF files by running pdfinfo and pdftotext, found on PATH, and
 * parsing what they print. OutputOf gives a program's output only on exit status 0, so a missing
 * program or failed run yields empty text, which callers turn into -1, an all-default page size or
 * zero measures. MeasurePdfText reads word boxes to estimate character height, width and line
 * pitch, and PdfFixedText passes that width back to pdftotext. TextPagesOnPaper splits such output
 * at form feeds into pages of trimmed lines.
 */
#include "PdfText.h"

#include "ChildProcess.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

// Runs a program to its end and gives what it wrote on its standard output.
std::string OutputOf(const std::string& program, const std::vector<std::string>& arguments)
{
    const TemporaryFolder folder("velmor-pdftext");
    const ProgramRun run = RunToEnd(program, arguments, (folder / "out").string(), (folder / "err").string());
    // A nonzero exit, or none, gives empty text, the same as no output.
    return run.exitCode == 0 ? run.out : std::string();
}

std::string Number(double value)
{
    std::ostringstream text;
    // Default stream formatting keeps six significant digits, so 7.123456 is written as 7.12346.
    text << value;
    return text.str();
}

double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    // An even count takes the upper middle with no averaging: for {1,2,3,4}, size/2 is 2 and the
    // element placed there is 3.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::vector<std::string> Lines(const std::string& page)
{
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        // On an all-space line find_last_not_of gives npos, and npos + 1 wraps to 0, so the line
        // becomes empty.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    const auto firstText = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
    lines.erase(lines.begin(), firstText);
    // The smallest indentation among non-empty lines is cut from every line so text starts at
    // column 0; the min with size leaves empty lines as they are.
    std::size_t margin = std::string::npos;
    for (const std::string& line : lines) {
        if (!line.empty())
            margin = std::min(margin, line.find_first_not_of(' '));
    }
    for (std::string& line : lines)
        line.erase(0, std::min(margin, line.size()));
    return lines;
}

}  // namespace

std::string FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    // An unset PATH searches no folder.
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        // Empty entries are skipped, and the first executable match in PATH order wins.
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

namespace {

// What pdfinfo gives after the label, as "Pages:"; empty when it gives no such line.
std::string PdfInfoField(const std::string& pdfPath, const std::string& label)
{
    // rfind from position 0 matches the label only at the start of a line.
    std::istringstream info(OutputOf(FindProgram("pdfinfo"), {pdfPath}));
    for (std::string line; std::getline(info, line);) {
        if (line.rfind(label, 0) == 0)
            return line.substr(label.size());
    }
    return {};
}

}  // namespace

int PdfPageCount(const std::string& pdfPath)
{
    const std::string pages = PdfInfoField(pdfPath, "Pages:");
    // atoi skips the spaces after the label; a value that is not a number gives 0.
    return pages.empty() ? -1 : std::atoi(pages.c_str());
}

PdfPageSize FirstPdfPageSize(const std::string& pdfPath)
{
    std::istringstream size(PdfInfoField(pdfPath, "Page size:"));  // "  612 x 792 pts (letter)"
    PdfPageSize page;
    std::string times;
    // For "  612 x 792 pts" this reads 612, skips x and reads 792; if any extraction fails the
    // stream tests false and a default PdfPageSize is returned.
    size >> page.width >> times >> page.height;
    return size ? page : PdfPageSize{};
}

PdfTextMeasures MeasurePdfText(const std::string& pdfPath)
{
    const std::string boxes = OutputOf(FindProgram("pdftotext"), {"-bbox", pdfPath, "-"});
    // <word xMin="56.7" yMin="73.4" xMax="99.2" yMax="81.8">text</word>
    const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                          "yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<double> heights;
    std::vector<double> widths;
    std::vector<double> pitches;
    // Distinct word tops on the current page, cleared at each <page line so no pitch spans two
    // pages.
    std::set<double> linesOfPage;
    std::istringstream in(boxes);
    for (std::string line; std::getline(in, line);) {
        if (line.find("<page ") != std::string::npos) {
            linesOfPage.clear();
        }
        std::smatch box;
        if (!std::regex_search(line, box, word)) {
            continue;
        }
        // Groups 1 to 4 are xMin, yMin, xMax and yMax, and group 5 is the word; height is yMax
        // minus yMin.
        const double top = std::stod(box[2]);
        heights.push_back(std::stod(box[4]) - top);
        const std::string text = box[5];
        if (text.find('&') == std::string::npos) {  // an entity stands for one character
            widths.push_back((std::stod(box[3]) - std::stod(box[1])) / static_cast<double>(text.size()));
        }
        // Only a new top adds pitches: the gaps to its nearest neighbours above and below. For
        // tops 73.4 and 85.4, inserting 79.4 adds 6 and 6, so the final minimum is the closest
        // pair of distinct lines.
        const auto [place, added] = linesOfPage.insert(top);
        if (added && place != linesOfPage.begin()) {
            pitches.push_back(top - *std::prev(place));
        }
        if (added && std::next(place) != linesOfPage.end()) {
            pitches.push_back(*std::next(place) - top);
        }
    }
    // Height and width are medians, so odd boxes move them little; pitch is the smallest gap, 0
    // when no page had two lines.
    return {Median(heights), Median(widths), pitches.empty() ? 0 : *std::min_element(pitches.begin(), pitches.end())};
}

std::string PdfFixedText(const std::string& pdfPath, const PdfArea& area)
{
    // MeasurePdfText runs pdftotext once for the width, and the call at the end runs it again with
    // that width as the -fixed value.
    std::vector<std::string> arguments{"-fixed", Number(MeasurePdfText(pdfPath).characterWidth)};
    // A width of 0 means no area and reads the whole page; otherwise the area becomes the -x, -y,
    // -W and -H options.
    if (area.width > 0) {
        arguments.insert(
            arguments.end(),
            {"-x", Number(area.x), "-y", Number(area.y), "-W", Number(area.width), "-H", Number(area.height)});
    }
    arguments.insert(arguments.end(), {pdfPath, "-"});
    return OutputOf(FindProgram("pdftotext"), arguments);
}

std::vector<std::vector<std::string>> TextPagesOnPaper(const std::string& text)
{
    std::vector<std::vector<std::string>> pages;
    std::size_t start = 0;
    while (start < text.size()) {
        // With no form feed left find gives npos, clamped to size so the rest forms the last page;
        // a trailing form feed adds no empty page, since start then equals size.
        const std::size_t feed = std::min(text.find('\f', start), text.size());
        pages.push_back(Lines(text.substr(start, feed - start)));
        start = feed + 1;
    }
    return pages;
}
