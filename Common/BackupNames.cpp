/*
 * Builds backup file names from a local time, a product type and a backup kind, whose word
 * BackupKindName supplies.
 */
#include "BackupNames.h"

#include "RadioImage.h"
#include "StringFormat.h"

const char* BackupKindName(BackupKind kind)
{
    switch (kind) {
    case BackupKind::Upload:
        return "upload";
    case BackupKind::BeforeDownload:
        return "before-download";
    case BackupKind::DocumentBeforeUpload:
        return "document-before-upload";
    }
    return "backup";
}

std::string BackupFileName(const std::tm& time, int productType, BackupKind kind)
{
    // tm_year counts from 1900 and tm_mon from 0; any product type other than 62B is named 62A.
    return StringFormat("%04d-%02d-%02d_%02d%02d%02d_SV%s_%s.vlm", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                        time.tm_hour, time.tm_min, time.tm_sec, productType == kProductType62B ? "62B" : "62A",
                        BackupKindName(kind));
}
