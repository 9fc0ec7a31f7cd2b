/*
 * Reads and writes the raw radio image, and checks a settings file before it is loaded; none of
 * these look inside the bytes.
 */
#include "SettingsFile.h"

#include <QFile>
#include <QSaveFile>

FileReadResult ReadImageFile(const QString& path, RadioImage& image)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return FileReadResult::OpenFailed;
    }
    // The bytes go straight into the image's buffer; a read error returns -1, which also counts as
    // a short read.
    const qint64 count = file.read(reinterpret_cast<char*>(image.data()), static_cast<qint64>(image.size()));
    return count == static_cast<qint64>(image.size()) ? FileReadResult::Ok : FileReadResult::ShortRead;
}

FileWriteResult WriteImageFile(const QString& path, const RadioImage& image)
{
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        return FileWriteResult::OpenFailed;
    }
    const qint64 count = file.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    // Without a commit the temporary file is discarded, so a short write never replaces the
    // target.
    if (count != static_cast<qint64>(image.size()) || !file.commit()) {
        return FileWriteResult::ShortWrite;
    }
    return FileWriteResult::Ok;
}

int CheckSettingsFile(const QString& path, qint64 expectedSize)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return kSettingsFileNotFound;
    }
    char firstByte = 0;
    // One byte read tells an empty or unreadable file from a missing one.
    if (file.read(&firstByte, 1) != 1) {
        return kSettingsFileUnreadable;
    }
    // Only the size is compared: a file of exactly expectedSize bytes counts as usable whatever it
    // holds.
    return file.size() == expectedSize ? kSettingsFileUsable : kSettingsFileWrongSize;
}

bool HasReadableContent(const QString& path)
{
    QFile file(path);
    char firstByte = 0;
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) && file.read(&firstByte, 1) == 1;
}
