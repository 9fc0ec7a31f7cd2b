/*
 * Checks that BackupFileName joins a date, a six-digit time, the product and the backup kind into
 * a .vlm file name.
 */
#include "BackupNames.h"

#include "RadioImage.h"

#include <gtest/gtest.h>

namespace {

// std::tm counts years from 1900 and months from 0, so the helper takes calendar values and
// converts them.
std::tm TimeOf(int year, int month, int day, int hour, int minute, int second)
{
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

TEST(BackupNames, DateTimeProductAndKind)
{
    const struct {
        std::tm time;
        int productType;
        BackupKind kind;
        const char* name;
    } cases[] = {
        {TimeOf(2026, 12, 15, 14, 22, 33), kProductType62A, BackupKind::BeforeDownload,
         "2026-12-15_142233_SV62A_before-download.vlm"},
        {TimeOf(2027, 1, 2, 3, 4, 5), kProductType62B, BackupKind::Upload, "2027-01-02_030405_SV62B_upload.vlm"},
        {TimeOf(2026, 7, 9, 0, 0, 0), kProductType62A, BackupKind::DocumentBeforeUpload,
         "2026-07-09_000000_SV62A_document-before-upload.vlm"},
    };
    // Each kind maps to its own lower-case, hyphenated suffix.
    for (const auto& c : cases)
        EXPECT_EQ(BackupFileName(c.time, c.productType, c.kind), c.name);
}

}  // namespace
