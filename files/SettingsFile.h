#pragma once

#include "FileWriteCalls.h"
#include "RadioImage.h"

#include <cstdint>
#include <span>
#include <string>

// A settings file is the radio image as it stands: exactly 13,312 bytes, no header, no checksum.
// These operations tell what went wrong and leave the wording to their callers.

enum class ImageFileStatus {
    Ok,
    CannotOpen,      // missing, or no permission
    NotRegularFile,  // a folder, fifo, device or socket
    ReadOnly,        // a file that may not be written
    Empty,           // opened, but not one byte can be read
    WrongSize,       // not exactly the size of an image
    ShortRead,       // fewer bytes than an image could be read
    CannotCreate,    // no file could be made beside the target
    CannotWrite,     // a write, the flush to the disk or the close failed
    CannotReplace,   // the written file could not take the target's place
};

struct ImageFileResult {
    ImageFileStatus status = ImageFileStatus::Ok;
    int systemError = 0;  // errno of the call that failed; 0 when none did
    long long size = 0;   // the file's size where it was found out

    bool Ok() const { return status == ImageFileStatus::Ok; }
    static ImageFileResult Failure(ImageFileStatus status, int systemError)
    {
        return {.status = status, .systemError = systemError};
    }
};

// What a file offers before it is loaded: Ok, CannotOpen, NotRegularFile, Empty or WrongSize.
ImageFileResult InspectImageFile(const std::string& path);

// Reads the first 13,312 bytes; a longer file is accepted. A short read (ShortRead) leaves the
// bytes it got at the head of the image and the rest as it was. Also CannotOpen, NotRegularFile.
ImageFileResult ReadImageFile(const std::string& path, RadioImage& image);

// Reads a file that holds exactly one image: any failure of InspectImageFile or ReadImageFile.
ImageFileResult ReadWholeImageFile(const std::string& path, RadioImage& image);

// Whether WriteImageFile may write path, found out before any work is done for it: after every
// link is followed, an existing target must be a regular file (NotRegularFile) that may be written
// (ReadOnly), and a new one needs a folder that takes files (CannotCreate).
ImageFileResult CheckImageFileTarget(const std::string& path);

// Writes a temporary file beside the target (the target of a link, when path names one, even one
// that does not exist yet) and renames it over the target once every byte has reached the disk,
// so a failed or interrupted write leaves the previous file as it was. An existing file keeps its
// permission bits, and its owner and group where the process may give them. In a folder that
// takes no new file, an existing file is written in place instead (every write still checked).
// Any failure of CheckImageFileTarget, or CannotCreate, CannotWrite or CannotReplace; a
// temporary file is never left behind.
ImageFileResult WriteImageFile(const std::string& path, const RadioImage& image, const FileWriteCalls& calls = {});

// Writes any file's whole content the same way, with the same checks (the printed report as a PDF
// file).
ImageFileResult WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> content,
                                   const FileWriteCalls& calls = {});

// Writes the image as a new file and never over an existing one: under path, or when a file of
// that name is there already, under the first free name of "name-2.ext", "name-3.ext", ... beside
// it. The file appears whole under its name, written as WriteImageFile writes, and read-only (the
// mode a new file gets, without its write bits), so that WriteImageFile refuses to replace it.
// writtenPath takes the name chosen. CannotCreate, CannotWrite or CannotReplace (no free name, or
// the move failed); nothing is left behind after a failure.
ImageFileResult WriteNewImageFile(const std::string& path, const RadioImage& image, std::string& writtenPath);
