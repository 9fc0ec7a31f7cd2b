#pragma once

#include <string>
#include <vector>

class HImageModel;

// The settings report as lines of text. Page 1 lists the file name, the available channel groups,
// the common setup and the ATIS setup; the pages after it list the enabled channels of each
// enabled group in the order USA, INTL, CANADA, weather, EXP, one line per channel. The printer,
// the preview, the PDF and the command line all draw these same lines.
using ReportPage = std::vector<std::string>;

inline constexpr int kReportChannelLinesPerPage = 64;

// The report of the model: the group settings and the USA, INTL, CANADA and EXP channels as the
// model's objects hold them (edits not yet encoded included), the weather channels and the common
// and ATIS setup decoded afresh from the model's image. currentFileName is the document's name:
// a path, "<none>" or an upload pseudo name.
std::vector<ReportPage> BuildSettingsReport(const HImageModel& model, const std::string& currentFileName);

// What the report shows of a document name: the file's name and extension when the name holds a
// ".", else the whole name.
std::string ReportFileName(const std::string& currentFileName);

// The pages as one text: every line ends in a newline, and a form feed goes between two pages.
std::string ReportText(const std::vector<ReportPage>& pages);
