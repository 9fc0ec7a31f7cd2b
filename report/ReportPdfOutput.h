#pragma once

#include "SettingsFile.h"
#include "SettingsReport.h"

#include <string>
#include <vector>

// The report as a PDF file for the command line, on A4 paper. A build without Qt has no PDF
// output: HasReportPdfOutput() is false there and WriteReportPdfFile() writes nothing.
bool HasReportPdfOutput();

// Written as WriteFileReplacing writes any file: beside the target and renamed over it when
// complete, with the same checks of the target and the same failures. Runs without a display.
ImageFileResult WriteReportPdfFile(const std::string& path, const std::vector<ReportPage>& pages);
