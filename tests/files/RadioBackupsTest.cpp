/*
 * Tests for keeping radio images as backup files. WriteNewImageFile picks a free name beside a
 * taken one. RadioBackups writes one file per Keep under a name built from the clock, product and
 * kind, and ResultLines turns what was kept or failed into messages. Every RadioBackups here gets
 * FixedLocalTime, so all names share one timestamp and collisions within a second are forced.
 * DocumentNeedsBackup decides, from an image and a file path, whether the document's image holds
 * settings the file lacks.
 */
#include "RadioBackups.h"

#include "DefaultImages.h"
#include "FixedLocalTime.h"
#include "ImageMap.h"
#include "ImageParams.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

// Compares messages by their English text only.
Names EnglishLines(const std::vector<ShownText>& lines)
{
    Names english;
    for (const ShownText& line : lines)
        english.push_back(line.English());
    return english;
}

// Each byte is seed + 13*i + i/256 modulo 256. Since 13*256 is a multiple of 256, the i/256 term
// shifts each 256-byte block by one, so block 1 starts at seed+1 rather than repeating block 0.
// Different seeds give images that differ in every byte.
RadioImage ImageOf(std::uint8_t seed)
{
    RadioImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(seed + i * 13 + i / 256);
    return image;
}

RadioImage ReadImage(const fs::path& path)
{
    RadioImage image{};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    // A short file fails here rather than leaving zeros in the image that could match by chance.
    EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(image.size())) << path;
    return image;
}

void WriteImage(const fs::path& path, const RadioImage& image)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
}

Names FilesIn(const fs::path& folder)
{
    Names names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class RadioBackupsTest : public ::testing::Test {
protected:
    fs::path Folder() const { return m_folder / "backups"; }

    TemporaryFolder m_folder{"velmor-backups"};
};

TEST_F(RadioBackupsTest, ANewFileNeverReplacesAnother)
{
    const fs::path path = m_folder / "kept.vlm";
    WriteImage(path, ImageOf(1));
    std::string first;
    std::string second;
    // The target already exists, so the new image gets a suffix: first kept-2, then kept-3, while
    // the original file stays untouched.
    ASSERT_TRUE(WriteNewImageFile(path.string(), ImageOf(2), first).Ok());
    ASSERT_TRUE(WriteNewImageFile(path.string(), ImageOf(3), second).Ok());

    EXPECT_EQ(first, (m_folder / "kept-2.vlm").string());
    EXPECT_EQ(second, (m_folder / "kept-3.vlm").string());
    EXPECT_EQ(ReadImage(path), ImageOf(1));
    EXPECT_EQ(ReadImage(first), ImageOf(2));
    EXPECT_EQ(ReadImage(second), ImageOf(3));
    // FilesIn sorts by plain string order, where '-' comes before '.', so the suffixed names
    // precede kept.vlm.
    EXPECT_EQ(FilesIn(m_folder.Path()), (Names{"kept-2.vlm", "kept-3.vlm", "kept.vlm"}));  // nothing left over
}

// A backup appears read-only, with the read bits a new file gets, so a save refuses to replace
// it as it refuses any read-only file.
TEST_F(RadioBackupsTest, ABackupIsReadOnlySoNoSaveReplacesIt)
{
    for (const auto& [mask, expectedMode] : {std::pair{022, 0444}, std::pair{077, 0400}}) {
        // umask only clears bits, so the expected mode is 0444 with the mask removed: 0444 & ~022
        // stays 0444, and 0444 & ~077 leaves 0400.
        const mode_t maskBefore = ::umask(static_cast<mode_t>(mask));
        RadioBackups backups(Folder().string(), FixedLocalTime);
        const RadioBackups::Outcome outcome = backups.Keep(ImageOf(10), kProductType62A, BackupKind::Upload);
        ::umask(maskBefore);
        ASSERT_TRUE(outcome.result.Ok());

        struct stat status {};
        ASSERT_EQ(::stat(outcome.path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, static_cast<mode_t>(expectedMode)) << std::oct << mask;
        // Writing over the backup is refused with ReadOnly, and its bytes stay as they were.
        EXPECT_EQ(WriteImageFile(outcome.path, ImageOf(11)).status, ImageFileStatus::ReadOnly);
        EXPECT_EQ(ReadImage(outcome.path), ImageOf(10));
    }
}

// Two transfers in the same second: the second backup takes a name of its own.
TEST_F(RadioBackupsTest, BackupsOfTheSameSecondKeepEachOther)
{
    RadioBackups backups(Folder().string(), FixedLocalTime);
    // With the clock fixed, the second Keep of the same product and kind meets a taken name and
    // gets the -2 suffix, while another product and kind gives another name without one.
    EXPECT_TRUE(backups.Keep(ImageOf(4), kProductType62A, BackupKind::Upload).result.Ok());
    EXPECT_TRUE(backups.Keep(ImageOf(5), kProductType62A, BackupKind::Upload).result.Ok());
    EXPECT_TRUE(backups.Keep(ImageOf(6), kProductType62B, BackupKind::BeforeDownload).result.Ok());

    EXPECT_EQ(FilesIn(Folder()),
              (Names{"2026-12-15_142233_SV62A_upload-2.vlm", "2026-12-15_142233_SV62A_upload.vlm",
                     "2026-12-15_142233_SV62B_before-download.vlm"}));
    EXPECT_EQ(ReadImage(Folder() / "2026-12-15_142233_SV62A_upload.vlm"), ImageOf(4));
    EXPECT_EQ(ReadImage(Folder() / "2026-12-15_142233_SV62A_upload-2.vlm"), ImageOf(5));
    // PathOf gives the latest backup of a kind, here the suffixed one, and an empty string for a
    // kind never kept.
    EXPECT_EQ(backups.PathOf(BackupKind::Upload), (Folder() / "2026-12-15_142233_SV62A_upload-2.vlm").string());
    EXPECT_EQ(backups.PathOf(BackupKind::DocumentBeforeUpload), "");
    // Every Keep succeeded and no partly written line is asked for, so no line remains.
    EXPECT_EQ(EnglishLines(backups.ResultLines(false)), Names{});
}

// A folder whose permission bits forbid writing takes no backup, even from a user who could
// write it anyway; the failure is told once, and the partly written line names no backup.
TEST_F(RadioBackupsTest, AReadOnlyFolderTakesNoBackupAndSaysSo)
{
    fs::create_directory(Folder());
    fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
    RadioBackups backups(Folder().string(), FixedLocalTime);
    // Both kinds fail, yet the expected lines below name the folder failure once, not once per
    // Keep.
    EXPECT_FALSE(backups.Keep(ImageOf(7), kProductType62A, BackupKind::DocumentBeforeUpload).result.Ok());
    EXPECT_FALSE(backups.Keep(ImageOf(8), kProductType62A, BackupKind::BeforeDownload).result.Ok());
    // Permissions are given back before the folder is listed and before the temporary folder is
    // removed.
    fs::permissions(Folder(), fs::perms::owner_all);

    EXPECT_EQ(FilesIn(Folder()), Names{});
    EXPECT_EQ(backups.PathOf(BackupKind::BeforeDownload), "");
    // Passing true adds the partly written line; since no BeforeDownload backup was kept, it names
    // no file.
    EXPECT_EQ(EnglishLines(backups.ResultLines(true)),
              (Names{"No backup could be written in " + Folder().string() + ": Permission denied",
                     "The radio may now hold a partly written image: run Download again."}));
}

TEST_F(RadioBackupsTest, ThePartlyWrittenLineNamesTheBackupFromBefore)
{
    // Neither the folder nor its parent exists yet, so Keep must create both.
    RadioBackups backups((m_folder / "new" / "backups").string(), FixedLocalTime);  // made when missing
    ASSERT_TRUE(backups.Keep(ImageOf(9), kProductType62A, BackupKind::BeforeDownload).result.Ok());
    const std::string path = (m_folder / "new" / "backups" / "2026-12-15_142233_SV62A_before-download.vlm").string();
    EXPECT_EQ(ReadImage(path), ImageOf(9));
    // With a BeforeDownload backup kept, the partly written line ends by naming its path; with
    // false, no line is given at all.
    EXPECT_EQ(EnglishLines(backups.ResultLines(true)),
              Names{"The radio may now hold a partly written image: run Download again. "
                    "Its settings from before are in " +
                    path});
    EXPECT_EQ(EnglishLines(backups.ResultLines(false)), Names{});
}

// The document's own image is kept unless its file holds the same settings and bytes; what a
// save tidies (the current channel, presets no channel backs) does not count as an edit.
TEST_F(RadioBackupsTest, TheDocumentIsKeptWhenNoFileHoldsItsSettings)
{
    const fs::path file = m_folder / "document.vlm";
    RadioImage fromRadio = *BuiltInDefaultImage(kProductType62A);
    // Changes a save undoes, so that saved below differs from the file byte for byte while holding
    // the same settings.
    fromRadio[ImageMap::kCurrentChannel] = 0x33;
    fromRadio[ImageMap::kStoredPresets + 1] = 0;  // USA channel 01, which is not enabled
    WriteImage(file, fromRadio);
    HImageParams params;
    params.Decode(fromRadio);
    RadioImage saved = fromRadio;
    params.Encode(saved);
    // Guards the test: if Encode kept these bytes, the first check below would pass without
    // showing that tidied bytes are ignored.
    ASSERT_NE(saved, fromRadio);

    // The file holds fromRadio, and saved differs from it only where a save tidies, so no backup
    // is needed.
    EXPECT_FALSE(DocumentNeedsBackup(saved, file.string(), {}));
    RadioImage edited = saved;
    edited[0x1131] ^= 0x11;  // the ATIS code
    EXPECT_TRUE(DocumentNeedsBackup(edited, file.string(), {}));
    // With no path, or a path to a file that does not exist, no file holds the settings, so a
    // backup is needed.
    EXPECT_TRUE(DocumentNeedsBackup(saved, "", {}));
    EXPECT_TRUE(DocumentNeedsBackup(saved, (m_folder / "gone.vlm").string(), {}));
}

}  // namespace
