#pragma once

#include "SettingsFile.h"
#include "SettingsReport.h"

#include <string>
#include <vector>

// The report as a PDF file for the command line, on A4 paper. A build without Qt has no PDF
// output: HasReportPdfOutput() is false there and WriteReportPdfFile() writes nothing.
bool HasReportPdfOutput();

// Written beside the target and renamed over it when complete, as settings files are: CannotCreate,
// CannotWrite or CannotReplace when that fails. Runs without a display.
ImageFileResult WriteReportPdfFile(const std::string& path, const std::vector<ReportPage>& pages);
