#include "ProgramFolder.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or unsets it, for nothing) for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : m_name(name)
    {
        if (const char* before = std::getenv(name))
            m_before = before;
        Set(value);
    }
    ~ScopedEnvironment() { Set(m_before); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(m_name, value->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

    const char* m_name;
    std::optional<std::string> m_before;
};

void Touch(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream{path};
}

// A prefix with the programs' folder bin/, laid out as a build or an install leaves it.
class ProgramFolderTest : public ::testing::Test {
protected:
    fs::path Bin() const { return m_root / "prefix" / "bin"; }
    fs::path DataFolder() const { return m_root / "data-home" / "Velmor"; }

    void SetUp() override { fs::create_directories(Bin()); }

    TemporaryFolder m_root{"velmor-program-folder"};
    ScopedEnvironment m_dataHome{"XDG_DATA_HOME", (m_root / "data-home").string()};
    ScopedEnvironment m_home{"VELMOR_HOME", std::nullopt};
};

TEST_F(ProgramFolderTest, ABuildTreeKeepsEverythingInTheProgramsFolder)
{
    Touch(Bin() / VELMOR_BUILD_TREE_MARKER);

    EXPECT_EQ(ProgramFolder(Bin().string()), Bin().string());
    EXPECT_EQ(BackupFolder(ProgramFolder(Bin().string())), (Bin() / "backups").string());
}

// However the install was made (with the desktop program and its desktop entry, or without them),
// and even when the programs' folder may be written (root, a prefix in the home folder): the
// settings and the backups go to the user's data folder, and nothing into the programs' folder.
TEST_F(ProgramFolderTest, AnInstallKeepsEverythingInTheUsersDataFolder)
{
    const struct {
        const char* layout;
        const char* extraFile;  // relative to the prefix; empty for none
    } installs[] = {
        {"without the desktop program", ""},
        {"with the desktop entry", "share/applications/org.velmor.Velmor.desktop"},
        {"below a build tree", VELMOR_BUILD_TREE_MARKER},
    };
    for (const auto& install : installs) {
        if (*install.extraFile != '\0')
            Touch(m_root / "prefix" / install.extraFile);

        EXPECT_EQ(ProgramFolder(Bin().string()), DataFolder().string()) << install.layout;
        EXPECT_EQ(BackupFolder(ProgramFolder(Bin().string())), (DataFolder() / "backups").string()) << install.layout;
        EXPECT_TRUE(fs::is_empty(Bin())) << install.layout;
    }
}

TEST_F(ProgramFolderTest, VelmorHomeNamesItForEveryCopy)
{
    Touch(Bin() / VELMOR_BUILD_TREE_MARKER);
    const fs::path home = m_root / "elsewhere" / "velmor";
    const ScopedEnvironment velmorHome("VELMOR_HOME", home.string());

    EXPECT_EQ(ProgramFolder(Bin().string()), home.string());
    EXPECT_TRUE(fs::is_directory(home));
}

}  // namespace
