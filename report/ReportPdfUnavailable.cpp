// The PDF output of a build without Qt.
#include "ReportPdfOutput.h"

#include <cerrno>

bool HasReportPdfOutput()
{
    return false;
}

ImageFileResult WriteReportPdfFile(const std::string& /*path*/, const std::vector<ReportPage>& /*pages*/)
{
    return {.status = ImageFileStatus::CannotCreate, .systemError = ENOSYS};
}
