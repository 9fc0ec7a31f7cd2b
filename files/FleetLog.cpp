/*
 * Appends one CSV line per finished radio to the fleet log. Append first checks the backups folder
 * and opens or creates the log for appending. AppendLocked then checks that it is a regular file
 * and takes an exclusive flock. Under that lock it writes the header only when the file is still
 * empty, then the line. It flushes the data before Append closes the descriptor, and closing the
 * descriptor releases the lock.
 */
#include "FleetLog.h"

#include "RadioBackups.h"
#include "StringFormat.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The column order must match the field order Append passes to CsvRecord.
const std::vector<std::string> kHeader{"time", "port", "device", "product", "mmsi", "result", "backup"};

bool NeedsQuotes(const std::string& field)
{
    return field.find_first_of(",\"\r\n") != std::string::npos;
}

std::string Quoted(const std::string& field)
{
    std::string quoted = "\"";
    for (const char character : field) {
        // Each embedded quote is doubled, so a"b is written as "a""b".
        if (character == '"')
            quoted += '"';
        quoted += character;
    }
    return quoted + '"';
}

std::string TimeText(const std::tm& time)
{
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to calendar numbers.
    return StringFormat("%04d-%02d-%02d %02d:%02d:%02d", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                        time.tm_hour, time.tm_min, time.tm_sec);
}

// Every byte, or the errno value of the write that failed.
int WriteAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = ::write(fd, text.data() + written, text.size() - written);
        // An interrupted write is retried. A write of zero bytes is reported as EIO, so the loop
        // cannot spin without progress.
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return result < 0 ? errno : EIO;
        written += static_cast<std::size_t>(result);
    }
    return 0;
}

std::string SystemError(int error)
{
    return std::strerror(error);
}

// The header goes with the first line, under a lock that two programs appending to a new log
// both take, so that only the first writes it.
std::string AppendLocked(int fd, const std::string& line)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return SystemError(errno);
    // The file type is checked before locking, so a fifo or device is refused before anything is
    // written to it.
    if (!S_ISREG(status.st_mode))
        return "not a regular file";
    // The size is read again after the lock is taken. Two programs may both have opened an empty
    // log, and only the first to lock it should still see size 0 and write the header.
    if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &status) != 0)
        return SystemError(errno);
    if (const int error = WriteAll(fd, status.st_size == 0 ? CsvRecord(kHeader) + line : line); error != 0)
        return SystemError(error);
    // fdatasync puts the line on the disk before Append reports success.
    return ::fdatasync(fd) == 0 ? std::string() : SystemError(errno);
}

}  // namespace

FleetLog::FleetLog(const std::string& folder)
    : m_folder(folder), m_path((std::filesystem::path(folder) / kFileName).string())
{
}

std::string FleetLog::Append(const FleetLogEntry& entry) const
{
    if (const ImageFileResult folder = PrepareBackupFolder(m_folder); !folder.Ok())
        return SystemError(folder.systemError);
    // Without waiting for a reader, should a fifo stand in the log's place.
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        return SystemError(errno);
    const std::string problem = AppendLocked(fd,
                                             CsvRecord({TimeText(entry.time), entry.port, entry.device, entry.product,
                                                        entry.mmsi, entry.result, entry.backup}));
    ::close(fd);
    return problem;
}

std::string CsvRecord(const std::vector<std::string>& fields)
{
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        // A field with none of the characters that need quoting is written as it is, so the header
        // fields are never quoted.
        record += NeedsQuotes(fields[i]) ? Quoted(fields[i]) : fields[i];
    }
    return record + "\r\n";
}
