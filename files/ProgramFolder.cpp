/*
 * Decides where the program keeps its files and creates the chosen folder. ProgramFolder tries, in
 * this order, VELMOR_HOME, then a writable build tree, then the per-user data folder. Every result
 * passes through Cleaned, so it comes back normalized and without a trailing separator. Made
 * returns the cleaned path whether or not creating the folder succeeded.
 */
#include "ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

fs::path HomeFolder()
{
    const std::string home = Environment("HOME");
    if (!home.empty())
        return home;
    const passwd* user = ::getpwuid(::getuid());
    // An empty HOME falls back to the user's password entry, and failing that to the current
    // folder.
    return user && user->pw_dir ? fs::path(user->pw_dir) : fs::current_path();
}

// As the desktop's data locations are found: a relative XDG_DATA_HOME counts as unset.
fs::path DataFolder()
{
    const fs::path dataHome = Environment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : HomeFolder() / ".local" / "share") / "Velmor";
}

// Only the build puts its marker beside the programs it makes; an install never copies it.
bool IsBuildTree(const fs::path& executableFolder)
{
    std::error_code error;
    return fs::is_regular_file(executableFolder / VELMOR_BUILD_TREE_MARKER, error);
}

std::string Cleaned(const fs::path& folder)
{
    const fs::path normal = folder.lexically_normal();
    // "/a/b/" normalizes with an empty file name, so its parent "/a/b" is returned. The root "/"
    // is kept as it is.
    return normal.has_filename() || normal == normal.root_path() ? normal.string() : normal.parent_path().string();
}

std::string Made(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    return Cleaned(folder);
}

}  // namespace

std::string ProgramFolder(const std::string& executableFolder)
{
    const std::string overridden = Environment("VELMOR_HOME");
    if (!overridden.empty())
        return Made(fs::absolute(overridden));
    // The build tree is used only when the folder can also be written; otherwise the data folder
    // is chosen.
    if (IsBuildTree(executableFolder) && ::access(executableFolder.c_str(), W_OK) == 0)
        return Cleaned(executableFolder);
    return Made(DataFolder());
}

std::string ExecutableFolder()
{
    std::error_code error;
    // On error the link reads as an empty path, so the result is empty.
    return fs::read_symlink("/proc/self/exe", error).parent_path().string();
}

std::string BackupFolder(const std::string& programFolder)
{
    return Made(fs::path(programFolder) / "backups");
}
