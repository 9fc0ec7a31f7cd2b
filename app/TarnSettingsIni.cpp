#include "TarnSettingsIni.h"

#include <QSettings>

#include "SettingsFilePaths.h"

namespace {

IniFile SyncedFile(QSettings& ini)
{
    ini.sync();  // takes in entries written into the file while the program runs, too
    return IniFile::Load(LocalPath(ini.fileName()));
}

}  // namespace

TarnSettings ReadTarnSettings(QSettings& ini)
{
    return ReadTarnSettings(SyncedFile(ini));
}

// Written only when the file holds another value: every start would otherwise pay for a flush of
// the same file to the disk.
void WriteComPort(QSettings& ini, int comPort)
{
    if (ini.value("Initialize/COM_PORT").toString() == QString::number(comPort)) {
        return;
    }
    ini.setValue("Initialize/COM_PORT", comPort);
    ini.sync();
}

void WriteTarnSettings(QSettings& ini, const TarnSettings& settings)
{
    ini.setValue("Initialize/COM_PORT", settings.comPort);
    ini.setValue("Initialize/BAUDRATE", settings.baudRate);
    ini.setValue("Initialize/CX", settings.windowWidth);
    ini.setValue("Initialize/CY", settings.windowHeight);
    ini.setValue("Initialize/KEEP_BACKUPS", settings.keepBackups ? 1 : 0);
    if (settings.language.empty()) {
        ini.remove("Initialize/LANGUAGE");
    } else {
        ini.setValue("Initialize/LANGUAGE", QString::fromStdString(settings.language));
    }
    ini.setValue("FixPresetChannel/Set1", settings.fixPresetSet1);
    ini.setValue("FixPresetChannel/Set2", settings.fixPresetSet2);
    ini.setValue("MarinChannelDefault/Default", settings.marineDefault);
    ini.sync();
}

std::vector<std::pair<std::string, std::string>> ReadPortMapEntries(QSettings& ini)
{
    return ReadPortMapEntries(SyncedFile(ini));
}
