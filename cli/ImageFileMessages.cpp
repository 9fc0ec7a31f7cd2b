/*
 * Turns a settings file's status into one line of text with the path in single quotes. System
 * failures quote strerror of the error number saved in the result, not the current errno, and Ok
 * gives an empty string.
 */
#include "ImageFileMessages.h"

#include <cstring>

namespace {

std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

std::string SystemError(const std::string& what, const std::string& path, int systemError)
{
    return what + " " + Quoted(path) + ": " + std::strerror(systemError);
}

std::string SizeMessage(const std::string& path, long long size)
{
    return Quoted(path) + " has " + std::to_string(size) + " bytes; a settings file has exactly " +
        std::to_string(kRadioImageSize) + " bytes";
}

}  // namespace

std::string ImageFileMessage(const ImageFileResult& result, const std::string& path)
{
    switch (result.status) {
    case ImageFileStatus::Ok:
        return {};
    case ImageFileStatus::CannotOpen:
        return SystemError("cannot open", path, result.systemError);
    case ImageFileStatus::NotRegularFile:
        return Quoted(path) + " is not a regular file";
    case ImageFileStatus::ReadOnly:
        return Quoted(path) + " is read-only";
    case ImageFileStatus::Empty:
        // Empty with a saved error number reports the read failure; without one it is a size
        // problem, such as "'f' has 0 bytes; a settings file has exactly ... bytes".
        return result.systemError != 0 ? SystemError("cannot read", path, result.systemError)
                                       : SizeMessage(path, result.size);
    case ImageFileStatus::WrongSize:
        return SizeMessage(path, result.size);
    case ImageFileStatus::ShortRead:
        return result.systemError != 0 ? SystemError("cannot read", path, result.systemError)
                                       : Quoted(path) + " ended before a whole image was read";
    case ImageFileStatus::CannotCreate:
        return SystemError("cannot create a file beside", path, result.systemError);
    case ImageFileStatus::CannotWrite:
        return SystemError("cannot write", path, result.systemError);
    case ImageFileStatus::CannotReplace:
        return SystemError("cannot replace", path, result.systemError);
    }
    // Reached only for a status value outside the listed ones.
    return {};
}
