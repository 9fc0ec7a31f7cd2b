#include "PdfText.h"

#include "ChildProcess.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace {

// Runs a program to its end and gives what it wrote on its standard output.
std::string OutputOf(const std::string& program, const std::vector<std::string>& arguments)
{
    const TemporaryFolder folder("velmor-pdftext");
    const ProgramRun run = RunToEnd(program, arguments, (folder / "out").string(), (folder / "err").string());
    return run.exitCode == 0 ? run.out : std::string();
}

std::string Number(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

std::vector<std::string> Lines(const std::string& page)
{
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    const auto firstText = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
    lines.erase(lines.begin(), firstText);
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
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

int PdfPageCount(const std::string& pdfPath)
{
    std::istringstream info(OutputOf(FindProgram("pdfinfo"), {pdfPath}));
    for (std::string line; std::getline(info, line);) {
        if (line.rfind("Pages:", 0) == 0)
            return std::atoi(line.c_str() + 6);
    }
    return -1;
}

std::string PdfFixedText(const std::string& pdfPath, double charWidth, const PdfArea& area)
{
    std::vector<std::string> arguments{"-fixed", Number(charWidth)};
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
        const std::size_t feed = std::min(text.find('\f', start), text.size());
        pages.push_back(Lines(text.substr(start, feed - start)));
        start = feed + 1;
    }
    return pages;
}
