/*
 * Writes radio backups as new read-only settings files and turns their outcomes into result lines.
 * Keep names each file from the clock, the product type and the kind, and checks the folder with
 * PrepareBackupFolder. It then writes through WriteNewImageFile, which may give a numbered name,
 * logs the result and records the outcome in m_outcomes. PathOf and ResultLines read that record,
 * so they reflect every Keep made before them. DocumentNeedsBackup compares decoded parameters,
 * not raw bytes.
 */
#include "RadioBackups.h"

#include "HLogPrint.h"
#include "ImageComparison.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

ImageFileResult CannotCreate(int systemError)
{
    return ImageFileResult::Failure(ImageFileStatus::CannotCreate, systemError);
}

constexpr const char* kTextContext = "RadioBackups";

// The system's own words for an error stay as they are.
ShownText Reason(const ImageFileResult& result)
{
    // The system's error text is shown as a value, so it is never translated.
    if (result.systemError != 0)
        return ShownValue(std::strerror(result.systemError));
    return {kTextContext, VELMOR_TEXT("RadioBackups", "the file could not be written")};
}

}  // namespace

ImageFileResult PrepareBackupFolder(const std::string& folder)
{
    std::error_code error;
    // An existing folder is not an error for create_directories, so repeated calls are fine.
    fs::create_directories(folder, error);
    if (error)
        return CannotCreate(error.value());
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0)
        return CannotCreate(errno);
    if (!S_ISDIR(status.st_mode))
        return CannotCreate(ENOTDIR);
    // Only the mode bits count: a folder with mode 0555 is refused even for root.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return CannotCreate(EACCES);
    return {};
}

RadioBackups::RadioBackups(std::string folder, Clock clock) : m_folder(std::move(folder)), m_clock(std::move(clock)) {}

const RadioBackups::Outcome& RadioBackups::Keep(const RadioImage& image, int productType, BackupKind kind)
{
    // The path is built before the folder check, so a failed outcome still names where the backup
    // was meant to go.
    const std::string path = (fs::path(m_folder) / BackupFileName(m_clock(), productType, kind)).string();
    Outcome outcome{kind, path, PrepareBackupFolder(m_folder)};
    if (outcome.result.Ok())
        outcome.result = WriteNewImageFile(path, image, outcome.path);
    if (outcome.result.Ok())
        HLOG(3, "Backup written: %s", outcome.path.c_str());
    else
        HLOG(1, "Backup not written: %s: %s", outcome.path.c_str(), Reason(outcome.result).English().c_str());
    m_outcomes.push_back(outcome);
    // The returned reference points into m_outcomes, so a later Keep that grows the vector can
    // invalidate it.
    return m_outcomes.back();
}

std::string RadioBackups::PathOf(BackupKind kind) const
{
    // The search runs from the end, so the latest successful backup of the kind wins over earlier
    // ones.
    const auto found = std::find_if(m_outcomes.rbegin(), m_outcomes.rend(), [kind](const Outcome& outcome) {
        return outcome.kind == kind && outcome.result.Ok();
    });
    return found == m_outcomes.rend() ? std::string() : found->path;
}

std::vector<ShownText> RadioBackups::ResultLines(bool partlyWritten) const
{
    std::vector<ShownText> lines;
    // Only the first failed backup is reported, even when several failed.
    const auto failed = std::find_if(m_outcomes.begin(), m_outcomes.end(),
                                     [](const Outcome& outcome) { return !outcome.result.Ok(); });
    if (failed != m_outcomes.end())
        lines.push_back({kTextContext,
                         VELMOR_TEXT("RadioBackups", "No backup could be written in %1: %2"),
                         {ShownValue(m_folder), Reason(failed->result)}});
    if (partlyWritten)
        lines.push_back(PartlyWrittenLine(PathOf(BackupKind::BeforeDownload)));
    return lines;
}

std::tm RadioBackups::LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return local;
}

ShownText PartlyWrittenLine(const std::string& backupPath)
{
    if (backupPath.empty())
        return {kTextContext,
                VELMOR_TEXT("RadioBackups", "The radio may now hold a partly written image: run Download again.")};
    return {kTextContext,
            VELMOR_TEXT("RadioBackups",
                        "The radio may now hold a partly written image: run Download again. Its "
                        "settings from before are in %1"),
            {ShownValue(backupPath)}};
}

std::vector<ShownText> TransferResultLines(const RadioBackups* backups, bool partlyWritten)
{
    if (backups)
        return backups->ResultLines(partlyWritten);
    if (partlyWritten)
        return {PartlyWrittenLine({})};
    return {};
}

bool DocumentNeedsBackup(const RadioImage& document, const std::string& file, const HModelSettings& settings)
{
    RadioImage saved{};
    // An empty path or an unreadable file means the document is compared against nothing, so a
    // backup is needed.
    if (file.empty() || !ReadWholeImageFile(file, saved).Ok())
        return true;
    HImageParams documentParams(settings);
    documentParams.Decode(document);
    HImageParams savedParams(settings);
    savedParams.Decode(saved);
    // Both images are decoded with the same model settings, so only differences that CompareImages
    // reports between the parameters count.
    return !CompareImages(documentParams, savedParams).Same();
}
