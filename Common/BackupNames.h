#pragma once

#include <ctime>
#include <string>

// Which image a backup keeps.
enum class BackupKind {
    Upload,                // the radio's image that an upload read
    BeforeDownload,        // the radio's image that a download read before writing anything
    DocumentBeforeUpload,  // the document's own image that an upload replaced
};

// "upload", "before-download", "document-before-upload".
const char* BackupKindName(BackupKind kind);

// The file name of a backup taken at the given local time: date, time, product and kind, such as
// "2026-12-15_142233_SV62A_before-download.vlm". Names sort by the time they were taken.
std::string BackupFileName(const std::tm& time, int productType, BackupKind kind);
