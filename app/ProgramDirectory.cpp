/*
 * Turns an executable folder into the program folder by handing it to ProgramFolder in the local
 * encoding and decoding the answer back.
 */
#include "ProgramDirectory.h"

#include <QCoreApplication>
#include <QFile>

#include "ProgramFolder.h"
#include "SettingsFilePaths.h"

QString ProgramDirectory()
{
    return ProgramDirectoryFor(QCoreApplication::applicationDirPath());
}

QString ProgramDirectoryFor(const QString& executableDirectory)
{
    return QFile::decodeName(ProgramFolder(LocalPath(executableDirectory)).c_str());
}
