#include "ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool IsInstalledCopy(const QString& executableDirectory)
{
    return QFileInfo::exists(QDir(executableDirectory).filePath(QStringLiteral(VELMOR_INSTALLED_DESKTOP_ENTRY)));
}

}  // namespace

QString ProgramDirectory()
{
    return ProgramDirectoryFor(QCoreApplication::applicationDirPath());
}

QString ProgramDirectoryFor(const QString& executableDirectory)
{
    const QString overridden = qEnvironmentVariable("VELMOR_HOME");
    if (!overridden.isEmpty()) {
        QDir().mkpath(overridden);
        return QDir(overridden).absolutePath();
    }
    if (QFileInfo(executableDirectory).isWritable() && !IsInstalledCopy(executableDirectory)) {
        return executableDirectory;
    }
    const QString dataDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataDirectory);
    return dataDirectory;
}
