/*
 * Reads a user-named channel sheet whole into a string, refusing anything that is not a regular
 * file or is larger than kMaxSheetFileSize.
 */
#include "SheetFile.h"

#include "FileDescriptor.h"
#include "RegularFile.h"

#include <cerrno>

SheetFileResult ReadSheetFile(const std::string& path, std::string& text)
{
    // Cleared first, so every early return leaves text empty.
    text.clear();
    const RegularFileOpening opening = OpenRegularFile(path);
    if (opening.notRegular)
        return {SheetFileStatus::NotRegularFile, 0};
    const FileDescriptor file(opening.fd);
    if (!file.IsOpen())
        return {SheetFileStatus::CannotOpen, opening.systemError};
    if (opening.size > static_cast<long long>(kMaxSheetFileSize))
        return {SheetFileStatus::TooLarge, 0};
    // One byte more than allowed tells a file that grew since it was opened.
    std::string read(kMaxSheetFileSize + 1, '\0');
    const long long count = ReadUpTo(file.Get(), read.data(), read.size());
    if (count < 0)
        return {SheetFileStatus::CannotRead, errno};
    // Exactly kMaxSheetFileSize bytes pass; a byte in the spare slot means the file grew after its
    // size was taken, and it is still refused.
    if (count > static_cast<long long>(kMaxSheetFileSize))
        return {SheetFileStatus::TooLarge, 0};
    read.resize(static_cast<std::size_t>(count));
    text = std::move(read);
    return {};
}
