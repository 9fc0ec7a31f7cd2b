/*
 * Reads and writes the program's settings through QSettings. ReadTarnSettings reads each key with
 * one lenient integer parser, then clamps the COM port and puts defaults back for out-of-range
 * channel values. WriteTarnSettings stores every field and flushes once. WriteComPort stores the
 * port alone and skips the flush when the file already holds that text. ReadPortMapEntries syncs
 * first, then gives the PortMap section as string pairs.
 */
#include "TarnSettings.h"

#include <QSettings>

#include <algorithm>

namespace {

// A channel value above this is replaced by its default, unless it is ImageMap::kNoPreset.
constexpr int kHighestChannelCode = 120;

// A profile integer read: a missing key or a value without leading digits gives the fallback or 0
// as the profile functions do.
int ReadInteger(QSettings& ini, const QString& key, int fallback)
{
    const QVariant value = ini.value(key);
    if (!value.isValid()) {
        return fallback;
    }
    const QString text = value.toString().trimmed();
    // end covers one optional sign and the digits after it, and the rest is ignored: "42abc" gives
    // 42, while "abc" or a bare "-" leave nothing toLongLong accepts and give 0, not the fallback.
    qsizetype end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+'))) {
        ++end;
    }
    while (end < text.size() && text[end].isDigit()) {
        ++end;
    }
    bool ok = false;
    const long long number = text.left(end).toLongLong(&ok);
    // Out-of-range numbers are clamped, not wrapped: "99999999999" gives INT32_MAX.
    return ok ? static_cast<int>(std::clamp<long long>(number, INT32_MIN, INT32_MAX)) : 0;
}

int ChannelSettingOrDefault(int value, int fallback)
{
    // With fallback d, 200 gives d, 120 stays 120, and kNoPreset stays even if it is above 120;
    // values at or below 120, negatives included, pass unchanged.
    return value != ImageMap::kNoPreset && value > kHighestChannelCode ? fallback : value;
}

}  // namespace

TarnSettings ReadTarnSettings(QSettings& ini)
{
    const TarnSettings defaults;
    TarnSettings settings;
    // A stored 0 becomes 1 and 300 becomes 255; the baud rate and window size below are not
    // checked.
    settings.comPort = std::clamp(ReadInteger(ini, "Initialize/COM_PORT", defaults.comPort), 1, 255);
    settings.baudRate = ReadInteger(ini, "Initialize/BAUDRATE", defaults.baudRate);
    settings.fixPresetSet1 = ChannelSettingOrDefault(ReadInteger(ini, "FixPresetChannel/Set1", defaults.fixPresetSet1),
                                                     defaults.fixPresetSet1);
    settings.fixPresetSet2 = ChannelSettingOrDefault(ReadInteger(ini, "FixPresetChannel/Set2", defaults.fixPresetSet2),
                                                     defaults.fixPresetSet2);
    settings.marineDefault = ChannelSettingOrDefault(
        ReadInteger(ini, "MarinChannelDefault/Default", defaults.marineDefault), defaults.marineDefault);
    settings.windowWidth = ReadInteger(ini, "Initialize/CX", defaults.windowWidth);
    settings.windowHeight = ReadInteger(ini, "Initialize/CY", defaults.windowHeight);
    return settings;
}

// Written only when the file holds another value: every start would otherwise pay for a flush of
// the same file to the disk.
void WriteComPort(QSettings& ini, int comPort)
{
    // The values are compared as text, so a stored "03" differs from "3" and is rewritten.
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
    ini.setValue("FixPresetChannel/Set1", settings.fixPresetSet1);
    ini.setValue("FixPresetChannel/Set2", settings.fixPresetSet2);
    ini.setValue("MarinChannelDefault/Default", settings.marineDefault);
    ini.sync();
}

std::vector<std::pair<std::string, std::string>> ReadPortMapEntries(QSettings& ini)
{
    std::vector<std::pair<std::string, std::string>> entries;
    // Without this sync, PortMap keys added to the file after QSettings last read it would be
    // missed.
    ini.sync();  // takes in entries written into the file while the program runs
    ini.beginGroup("PortMap");
    for (const QString& key : ini.childKeys()) {
        entries.emplace_back(key.toStdString(), ini.value(key).toString().toStdString());
    }
    ini.endGroup();
    return entries;
}
