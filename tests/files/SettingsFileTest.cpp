/*
 * Tests for reading and writing radio image files, whose valid size is exactly kRadioImageSize
 * bytes. InspectImageFile and CheckImageFileTarget classify a path without changing it, and
 * ReadImageFile and ReadWholeImageFile fill a RadioImage. WriteImageFile replaces a file through a
 * temporary file and a rename, keeping owner, group and mode and writing through links. Each
 * ImageFileResult carries a status and the errno behind it. A FileWriteCalls value lets a test
 * swap write, fsync, close, rename or temporary-file creation for a failing version, to show that
 * a failure at any step leaves the old file whole and no temporary file behind.
 */
#include "SettingsFile.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
protected:
    // Every path lives in the per-test temporary folder, so tests cannot see each other's files.
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    std::string WriteBytes(const std::string& name, std::size_t count, char value = 'v') const
    {
        // Fills the file with count copies of value, so a later comparison can tell whether any
        // old byte survived.
        std::ofstream(Path(name), std::ios::binary) << std::string(count, value);
        return Path(name);
    }

    static RadioImage Pattern()
    {
        RadioImage image{};
        // Byte i is i*7 modulo 256; for example, byte 37 is 259 mod 256 = 3. The content is
        // therefore never one repeated byte like the files WriteBytes makes.
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<std::uint8_t>(i * 7);
        return image;
    }

    std::size_t EntriesInFolder() const
    {
        // Counts every entry in the folder, to show that a failed write left no temporary file
        // beside its target.
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_folder.Path()), fs::directory_iterator()));
    }

    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static struct stat Status(const std::string& path)
    {
        struct stat status {};
        ::lstat(path.c_str(), &status);
        return status;
    }

    TemporaryFolder m_folder{"velmor-files"};
};

// Stands in for a system call that fails with errno set.
int FailWith(int error)
{
    // Sets errno before returning -1, as the replaced system calls do, so the code under test
    // reads the reason the usual way.
    errno = error;
    return -1;
}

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
    // For a wrong size, the result also reports the size found, here one byte short.
    EXPECT_EQ(InspectImageFile(Path("short.vlm")).size, static_cast<long long>(kRadioImageSize - 1));
}

TEST_F(SettingsFileTest, ReadTakesTheFirstImageOfALongerFileAndKeepsTheRestOfAShortOne)
{
    RadioImage image{};
    // A longer file still reads as Ok, taking only the first kRadioImageSize bytes, so the last
    // byte of image is 'L'.
    EXPECT_TRUE(ReadImageFile(WriteBytes("long.vlm", kRadioImageSize + 5, 'L'), image).Ok());
    EXPECT_EQ(image.back(), 'L');

    image.fill('x');
    // A 10-byte file reports ShortRead but still copies those 10 bytes, leaving the rest of image
    // as it was.
    EXPECT_EQ(ReadImageFile(WriteBytes("short.vlm", 10, 'S'), image).status, ImageFileStatus::ShortRead);
    EXPECT_EQ(image[9], 'S');
    EXPECT_EQ(image[10], 'x');

    // ReadWholeImageFile demands the exact size, so the long file accepted in part above is
    // WrongSize here.
    EXPECT_EQ(ReadWholeImageFile(Path("long.vlm"), image).status, ImageFileStatus::WrongSize);
}

TEST_F(SettingsFileTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    const std::string path = WriteBytes("old.vlm", 100);
    // The old file held 100 bytes; the write replaces it whole, so the exact-size read below
    // succeeds.
    ASSERT_TRUE(WriteImageFile(path, Pattern()).Ok());

    RadioImage read{};
    ASSERT_TRUE(ReadWholeImageFile(path, read).Ok());
    EXPECT_EQ(read, Pattern());
    // One entry is left, the target itself, with no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, WriteKeepsAnExistingFilesModeAndWritesThroughALink)
{
    const std::string target = WriteBytes("target.vlm", kRadioImageSize);
    // 0640 is owner read-write plus group read, which the last check expects to find after the
    // write.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    fs::create_symlink(target, Path("link.vlm"));

    ASSERT_TRUE(WriteImageFile(Path("link.vlm"), Pattern()).Ok());

    // The link stays a link, and the new bytes land in its target with the target's mode kept.
    EXPECT_TRUE(fs::is_symlink(Path("link.vlm")));
    RadioImage read{};
    ASSERT_TRUE(ReadWholeImageFile(target, read).Ok());
    EXPECT_EQ(read, Pattern());
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SettingsFileTest, WriteIntoAMissingFolderFailsToCreate)
{
    // A missing folder and an empty path both end in CannotCreate.
    EXPECT_EQ(WriteImageFile(Path("no/such/folder.vlm"), Pattern()).status, ImageFileStatus::CannotCreate);
    EXPECT_EQ(WriteImageFile("", Pattern()).status, ImageFileStatus::CannotCreate);
}

}  // namespace

namespace {

// A write on a full disk: the first call takes 4096 bytes, the next fails.
FileWriteCalls DiskFullAfter4096Bytes()
{
    FileWriteCalls calls;
    // The lambda keeps its own count of bytes written. Each call writes at most the bytes left
    // below 4096, so a request for the whole image is cut to 4096, and every later call fails with
    // ENOSPC.
    calls.write = [written = std::size_t{0}](int fd, const void* data, std::size_t size) mutable -> ssize_t {
        if (written >= 4096)
            return FailWith(ENOSPC);
        const ssize_t count = ::write(fd, data, std::min<std::size_t>(size, 4096 - written));
        written += static_cast<std::size_t>(count);
        return count;
    };
    return calls;
}

FileWriteCalls FsyncFails()
{
    FileWriteCalls calls;
    calls.fsync = [](int) { return FailWith(ENOSPC); };
    return calls;
}

// The descriptor goes either way, as close() does on Linux; the error is what a network share gives.
FileWriteCalls CloseFails()
{
    FileWriteCalls calls;
    // The descriptor is really closed before the failure is returned, so this case checks that a
    // failed close is still reported as a failed write.
    calls.close = [](int fd) {
        ::close(fd);
        return FailWith(EIO);
    };
    return calls;
}

// The complete file cannot take the target's name, as on a share that went away at the last moment.
FileWriteCalls RenameFails()
{
    FileWriteCalls calls;
    calls.rename = [](const char*, const char*) { return FailWith(EIO); };
    return calls;
}

// A folder that takes no new file.
FileWriteCalls NoTemporaryFile()
{
    FileWriteCalls calls;
    calls.makeTemporary = [](char*) { return FailWith(EACCES); };
    return calls;
}

}  // namespace

TEST_F(SettingsFileTest, AWriteThatFailsPartWayKeepsTheOldFileByteForByte)
{
    const struct {
        const char* name;
        FileWriteCalls calls;
        ImageFileStatus status;
        int error;
    } cases[] = {
        {"disk full after 4096 bytes", DiskFullAfter4096Bytes(), ImageFileStatus::CannotWrite, ENOSPC},
        {"flush to the disk fails", FsyncFails(), ImageFileStatus::CannotWrite, ENOSPC},
        {"close fails", CloseFails(), ImageFileStatus::CannotWrite, EIO},
        {"rename fails", RenameFails(), ImageFileStatus::CannotReplace, EIO},
    };
    // Every case writes over the same 'o'-filled file, so each later case also shows that the
    // earlier failures left it whole.
    const std::string path = WriteBytes("radio.vlm", kRadioImageSize, 'o');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageFileResult result = WriteImageFile(path, Pattern(), c.calls);
        EXPECT_EQ(result.status, c.status);
        // systemError carries the errno that the failing call set.
        EXPECT_EQ(result.systemError, c.error);
        EXPECT_EQ(Contents(path), std::string(kRadioImageSize, 'o'));
        EXPECT_EQ(EntriesInFolder(), 1u);  // no temporary file left behind
    }
}

TEST_F(SettingsFileTest, OnlyARegularFileThatMayBeWrittenIsReplaced)
{
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_symlink(Path("fifo"), Path("link-to-fifo"));
    fs::create_directory(Path("folder"));
    // Binding a Unix socket leaves a socket file at that path for the socket case below.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most the size of sun_path less one, so the zeroed struct keeps a terminating null.
    Path("socket").copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string readOnly = WriteBytes("read-only.vlm", kRadioImageSize, 'r');
    // Mode 0444: the file is refused as ReadOnly, and its 'r' bytes are checked after the loop.
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    int pipeEnds[2];
    // A pipe gives /proc/self/fd a link with no real target, for the case that follows.
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const struct {
        std::string path;
        ImageFileStatus status;
        mode_t type;
    } cases[] = {
        {Path("fifo"), ImageFileStatus::NotRegularFile, S_IFIFO},
        {Path("link-to-fifo"), ImageFileStatus::NotRegularFile, S_IFLNK},
        {Path("folder"), ImageFileStatus::NotRegularFile, S_IFDIR},
        {Path("socket"), ImageFileStatus::NotRegularFile, S_IFSOCK},
        // A link of /proc to a pipe, which has no path to follow the link to.
        {"/proc/self/fd/" + std::to_string(pipeEnds[1]), ImageFileStatus::NotRegularFile, S_IFLNK},
        // Refused even for root, whom the permission bits do not stop.
        {readOnly, ImageFileStatus::ReadOnly, S_IFREG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The check alone and the full write give the same status for each path.
        EXPECT_EQ(CheckImageFileTarget(c.path).status, c.status);
        EXPECT_EQ(WriteImageFile(c.path, Pattern()).status, c.status);
        // The path keeps its original type, so no refused write turned it into a regular file.
        EXPECT_EQ(Status(c.path).st_mode & S_IFMT, c.type);
    }
    EXPECT_EQ(Contents(readOnly), std::string(kRadioImageSize, 'r'));
    ::close(listener);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

TEST_F(SettingsFileTest, ALinkToAFileNotYetThereIsWrittenThrough)
{
    // The link's relative target resolves inside the folder, where no file exists yet.
    fs::create_symlink("target.vlm", Path("link.vlm"));

    ASSERT_TRUE(WriteImageFile(Path("link.vlm"), Pattern()).Ok());

    EXPECT_TRUE(fs::is_symlink(Path("link.vlm")));
    // The write created the target through the dangling link instead of replacing the link with a
    // file.
    EXPECT_EQ(fs::file_size(Path("target.vlm")), kRadioImageSize);
}

// Root may give any owner; anyone may give a group they belong to.
TEST_F(SettingsFileTest, WriteKeepsAnExistingFilesOwnerAndGroup)
{
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    if (owner == 0) {
        // As root, any ids may be given, so these need not belong to an existing user.
        owner = 4242;
        group = 4343;
    } else {
        gid_t groups[64];
        const int count = ::getgroups(64, groups);
        // Looks for a supplementary group other than the effective one. If getgroups fails with
        // -1, std::max turns the search into an empty range and the test skips.
        const auto other = std::find_if(groups, groups + std::max(count, 0), [](gid_t g) { return g != ::getegid(); });
        if (other == groups + std::max(count, 0))
            GTEST_SKIP() << "needs root or a second group";
        group = *other;
    }
    const std::string path = WriteBytes("shared.vlm", kRadioImageSize);
    // The file is given another owner or group before the write, so matching them afterwards means
    // the replacement took them over rather than getting the writer's own.
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0660), 0);

    ASSERT_TRUE(WriteImageFile(path, Pattern()).Ok());

    EXPECT_EQ(Status(path).st_uid, owner);
    EXPECT_EQ(Status(path).st_gid, group);
    // The replacement keeps the 0660 mode as well.
    EXPECT_EQ(Status(path).st_mode & 07777, 0660u);
}

TEST_F(SettingsFileTest, AFileNameOfTheLongestLengthCanBeWritten)
{
    // NAME_MAX less the four characters of ".vlm" makes the name exactly NAME_MAX long, so the
    // write must succeed even though no longer name would fit.
    const std::string path = Path(std::string(NAME_MAX - 4, 'n') + ".vlm");

    ASSERT_TRUE(WriteImageFile(path, Pattern()).Ok());

    RadioImage read{};
    ASSERT_TRUE(ReadWholeImageFile(path, read).Ok());
    EXPECT_EQ(read, Pattern());
}

// The old file cannot be kept whole here, but every write is still checked.
TEST_F(SettingsFileTest, InAFolderThatTakesNoNewFileAnExistingFileIsWrittenInPlace)
{
    // Ten bytes too many, so writing in place must also shorten the file for the exact-size read
    // to succeed.
    const std::string path = WriteBytes("radio.vlm", kRadioImageSize + 10, 'o');
    const ino_t inode = Status(path).st_ino;

    ASSERT_TRUE(WriteImageFile(path, Pattern(), NoTemporaryFile()).Ok());

    RadioImage read{};
    ASSERT_TRUE(ReadWholeImageFile(path, read).Ok());
    EXPECT_EQ(read, Pattern());
    // The same inode shows the file was rewritten in place rather than replaced.
    EXPECT_EQ(Status(path).st_ino, inode);

    FileWriteCalls failing = DiskFullAfter4096Bytes();
    failing.makeTemporary = NoTemporaryFile().makeTemporary;
    // In place, a write cut short by a full disk is still reported as CannotWrite.
    EXPECT_EQ(WriteImageFile(path, Pattern(), failing).status, ImageFileStatus::CannotWrite);
    // With no temporary file possible and no existing file to write into, a new file cannot be
    // made.
    EXPECT_EQ(WriteImageFile(Path("new.vlm"), Pattern(), NoTemporaryFile()).status, ImageFileStatus::CannotCreate);
}

TEST_F(SettingsFileTest, ATargetIsCheckedBeforeAnyWorkIsDone)
{
    // A regular file, used below as if it were a folder in a path.
    WriteBytes("plain-file", 1);
    const struct {
        std::string path;
        ImageFileStatus status;
        int error;
    } cases[] = {
        {Path("new.vlm"), ImageFileStatus::Ok, 0},
        {Path("no-such-folder/new.vlm"), ImageFileStatus::CannotCreate, ENOENT},
        {Path("plain-file/new.vlm"), ImageFileStatus::CannotCreate, ENOTDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const ImageFileResult result = CheckImageFileTarget(c.path);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.systemError, c.error);
    }
    // Only plain-file remains: checking created nothing, not even in the Ok case.
    EXPECT_EQ(EntriesInFolder(), 1u);
}
