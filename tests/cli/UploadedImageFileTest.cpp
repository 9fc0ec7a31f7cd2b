// Where the image of a finished upload goes when the file the user named cannot be written.

#include "UploadedImageFile.h"
#include "DefaultImages.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class UploadedImageFileTest : public ::testing::Test {
protected:
    static std::string ReadText(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The file a message names as where the image was saved; empty when none is named.
    static std::string SavedAs(const std::string& messages)
    {
        std::smatch match;
        static const std::regex kSavedAs("the uploaded image was saved as '([^']*)'");
        return std::regex_search(messages, match, kSavedAs) ? match[1].str() : std::string();
    }

    const RadioImage& m_image = *BuiltInDefaultImage(4);
    TemporaryFolder m_temporary{"velmor-upload"};
    const fs::path& m_folder = m_temporary.Path();
};

TEST_F(UploadedImageFileTest, TheNamedFileTakesTheImage)
{
    std::ostringstream err;
    const fs::path output = m_folder / "uploaded.vlm";

    EXPECT_TRUE(SaveUploadedImage(output.string(), m_image, nullptr, m_folder.string(), err));

    EXPECT_EQ(ReadText(output), std::string(m_image.begin(), m_image.end()));
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(fs::exists(m_folder / "backups"));
}

// Without a backup of the upload (--no-backup) one is made now; twice in the same second, the
// second image gets a name of its own.
TEST_F(UploadedImageFileTest, AnImageThatCannotGoWhereItWasToGoIsKeptInTheBackups)
{
    const std::string output = (m_folder / "gone" / "uploaded.vlm").string();
    std::ostringstream first;
    std::ostringstream second;

    EXPECT_FALSE(SaveUploadedImage(output, m_image, nullptr, m_folder.string(), first));
    EXPECT_FALSE(SaveUploadedImage(output, m_image, nullptr, m_folder.string(), second));

    EXPECT_NE(first.str().find("cannot create a file beside '" + output + "'"), std::string::npos) << first.str();
    const std::string firstFile = SavedAs(first.str());
    const std::string secondFile = SavedAs(second.str());
    ASSERT_FALSE(firstFile.empty()) << first.str();
    ASSERT_FALSE(secondFile.empty()) << second.str();
    EXPECT_NE(firstFile, secondFile);
    EXPECT_EQ(fs::path(firstFile).parent_path(), m_folder / "backups");
    EXPECT_TRUE(std::regex_match(fs::path(firstFile).filename().string(),
                                 std::regex(R"(\d{4}-\d\d-\d\d_\d{6}_SV62A_upload(-\d+)?\.vlm)")))
        << firstFile;
    EXPECT_EQ(ReadText(firstFile), std::string(m_image.begin(), m_image.end()));
    EXPECT_EQ(ReadText(secondFile), std::string(m_image.begin(), m_image.end()));
}

// The upload's own backup already holds the image: the message names it, and no copy is added.
TEST_F(UploadedImageFileTest, TheBackupOfTheUploadIsNamed)
{
    RadioBackups backups((m_folder / "kept").string());
    const std::string backup = backups.Keep(m_image, kProductType62A, BackupKind::Upload).path;
    std::ostringstream err;

    EXPECT_FALSE(
        SaveUploadedImage((m_folder / "gone" / "uploaded.vlm").string(), m_image, &backups, m_folder.string(), err));

    EXPECT_EQ(SavedAs(err.str()), backup) << err.str();
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder / "kept"), fs::directory_iterator()), 1);
    EXPECT_FALSE(fs::exists(m_folder / "backups"));
}

// The transfer's backups folder took no backup: the program folder's backups keep the image.
TEST_F(UploadedImageFileTest, ABackupsFolderThatTookNoBackupFallsBackToTheProgramFolder)
{
    std::ofstream(m_folder / "not-a-folder") << "x";
    RadioBackups backups((m_folder / "not-a-folder").string());
    std::ostringstream err;

    EXPECT_FALSE(
        SaveUploadedImage((m_folder / "gone" / "uploaded.vlm").string(), m_image, &backups, m_folder.string(), err));

    const std::string kept = SavedAs(err.str());
    ASSERT_FALSE(kept.empty()) << err.str();
    EXPECT_EQ(fs::path(kept).parent_path(), m_folder / "backups");
    EXPECT_EQ(ReadText(kept), std::string(m_image.begin(), m_image.end()));
}

TEST_F(UploadedImageFileTest, WhenNoFileAtAllCanBeWrittenTheLossIsToldPlainly)
{
    std::ofstream(m_folder / "plain-file") << "x";  // a file where the program folder should be
    std::ostringstream err;

    EXPECT_FALSE(SaveUploadedImage((m_folder / "gone" / "uploaded.vlm").string(), m_image, nullptr,
                                   (m_folder / "plain-file").string(), err));

    EXPECT_NE(err.str().find("the uploaded image is lost"), std::string::npos) << err.str();
}

}  // namespace
