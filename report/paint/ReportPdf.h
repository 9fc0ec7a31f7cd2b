#pragma once

#include "SettingsFile.h"
#include "SettingsReport.h"

#include <QByteArray>
#include <QPageLayout>

#include <string>
#include <vector>

// The report drawn into a PDF document through Qt's PDF output, on the paper and margins of the
// layout, exactly as it prints.
QByteArray RenderReportPdf(const std::vector<ReportPage>& pages, const QPageLayout& layout);

// The PDF document written to path: beside it first, then renamed over it when complete.
ImageFileResult WriteReportPdf(const std::string& path, const std::vector<ReportPage>& pages,
                               const QPageLayout& layout);
