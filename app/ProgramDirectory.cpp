#include "ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramDirectory()
{
    const QString overridden = qEnvironmentVariable("VELMOR_HOME");
    if (!overridden.isEmpty()) {
        QDir().mkpath(overridden);
        return QDir(overridden).absolutePath();
    }
    const QString executableDirectory = QCoreApplication::applicationDirPath();
    if (QFileInfo(executableDirectory).isWritable()) {
        return executableDirectory;
    }
    const QString dataDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataDirectory);
    return dataDirectory;
}
