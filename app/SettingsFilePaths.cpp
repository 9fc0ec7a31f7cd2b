/*
 * Converts program paths to bytes in the local encoding, and judges readable content from the
 * settings file module's status.
 */
#include "SettingsFilePaths.h"

#include <QFile>

#include "SettingsFile.h"

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

bool HasReadableContent(const QString& path)
{
    const ImageFileStatus status = InspectImageFile(LocalPath(path)).status;
    return status == ImageFileStatus::Ok || status == ImageFileStatus::WrongSize;
}
