#include "SettingsFile.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    std::string WriteBytes(const std::string& name, std::size_t count, char value = 'v') const
    {
        std::ofstream(Path(name), std::ios::binary) << std::string(count, value);
        return Path(name);
    }

    static RadioImage Pattern()
    {
        RadioImage image{};
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<std::uint8_t>(i * 7);
        return image;
    }

    TemporaryFolder m_folder{"velmor-files"};
};

TEST_F(SettingsFileTest, InspectTellsWhatAFileOffers)
{
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    const struct {
        std::string path;
        ImageFileStatus status;
    } cases[] = {
        {Path("missing.vlm"), ImageFileStatus::CannotOpen},
        {Path("folder"), ImageFileStatus::NotRegularFile},
        {Path("fifo"), ImageFileStatus::NotRegularFile},  // without a writer: must not block
        {WriteBytes("empty.vlm", 0), ImageFileStatus::Empty},
        {WriteBytes("short.vlm", kRadioImageSize - 1), ImageFileStatus::WrongSize},
        {WriteBytes("long.vlm", kRadioImageSize + 1), ImageFileStatus::WrongSize},
        {WriteBytes("exact.vlm", kRadioImageSize), ImageFileStatus::Ok},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InspectImageFile(c.path).status, c.status) << c.path;
    EXPECT_EQ(InspectImageFile(Path("short.vlm")).size, static_cast<long long>(kRadioImageSize - 1));
}

TEST_F(SettingsFileTest, ReadTakesTheFirstImageOfALongerFileAndKeepsTheRestOfAShortOne)
{
    RadioImage image{};
    EXPECT_TRUE(ReadImageFile(WriteBytes("long.vlm", kRadioImageSize + 5, 'L'), image).Ok());
    EXPECT_EQ(image.back(), 'L');

    image.fill('x');
    EXPECT_EQ(ReadImageFile(WriteBytes("short.vlm", 10, 'S'), image).status, ImageFileStatus::ShortRead);
    EXPECT_EQ(image[9], 'S');
    EXPECT_EQ(image[10], 'x');

    EXPECT_EQ(ReadWholeImageFile(Path("long.vlm"), image).status, ImageFileStatus::WrongSize);
}

TEST_F(SettingsFileTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    const std::string path = WriteBytes("old.vlm", 100);
    ASSERT_TRUE(WriteImageFile(path, Pattern()).Ok());

    RadioImage read{};
    ASSERT_TRUE(ReadWholeImageFile(path, read).Ok());
    EXPECT_EQ(read, Pattern());
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, WriteKeepsAnExistingFilesModeAndWritesThroughALink)
{
    const std::string target = WriteBytes("target.vlm", kRadioImageSize);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    fs::create_symlink(target, Path("link.vlm"));

    ASSERT_TRUE(WriteImageFile(Path("link.vlm"), Pattern()).Ok());

    EXPECT_TRUE(fs::is_symlink(Path("link.vlm")));
    RadioImage read{};
    ASSERT_TRUE(ReadWholeImageFile(target, read).Ok());
    EXPECT_EQ(read, Pattern());
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SettingsFileTest, WriteIntoAMissingFolderFailsToCreate)
{
    EXPECT_EQ(WriteImageFile(Path("no/such/folder.vlm"), Pattern()).status, ImageFileStatus::CannotCreate);
    EXPECT_EQ(WriteImageFile("", Pattern()).status, ImageFileStatus::CannotCreate);
}

}  // namespace
