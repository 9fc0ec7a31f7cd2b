// Velmor.ini at start-up: the clamping rules, the maintenance password and the maintenance mode.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include <sys/stat.h>

#include "CMainFrame.h"
#include "CTarnApp.h"
#include "ImageModel.h"
#include "MaintenancePassword.h"
#include "RecordingUiServices.h"
#include "TarnSettingsIni.h"

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows that the slot of
// the same name without that ending is run once for, and QFETCH reads each row back.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row names an ini key, the text stored under it and the field value ReadTarnSettings
    // must give. Traced from the rows: the COM port falls back to 1 when it is missing, 0 or not a
    // number, 300 is cut to 255 and 7 is kept; Set1 200 becomes 13 while 120 stays; Set2 121
    // becomes 20; the marine default 500 becomes 20; 65535 stays in Set1 and in the marine default
    // as the not-set value; baud rate and width pass through unchanged.
    void startUpRulesCorrectStoredValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");  // empty: the key is missing
        QTest::addColumn<int>("expected");
        QTest::newRow("COM port missing") << "Initialize/COM_PORT"
                                          << "" << 1;
        QTest::newRow("COM port 0") << "Initialize/COM_PORT"
                                    << "0" << 1;
        QTest::newRow("COM port 300") << "Initialize/COM_PORT"
                                      << "300" << 255;
        QTest::newRow("COM port 7") << "Initialize/COM_PORT"
                                    << "7" << 7;
        QTest::newRow("COM port not a number") << "Initialize/COM_PORT"
                                               << "COM3" << 1;
        QTest::newRow("baud rate as stored") << "Initialize/BAUDRATE"
                                             << "123" << 123;
        QTest::newRow("Set1 200") << "FixPresetChannel/Set1"
                                  << "200" << 13;
        QTest::newRow("Set1 not set") << "FixPresetChannel/Set1"
                                      << "65535" << 65535;
        QTest::newRow("Set1 120") << "FixPresetChannel/Set1"
                                  << "120" << 120;
        QTest::newRow("Set2 121") << "FixPresetChannel/Set2"
                                  << "121" << 20;
        QTest::newRow("marine default 500") << "MarinChannelDefault/Default"
                                            << "500" << 20;
        QTest::newRow("marine default not set") << "MarinChannelDefault/Default"
                                                << "65535" << 65535;
        QTest::newRow("width as stored") << "Initialize/CX"
                                         << "500" << 500;
    }

    // Stores one value as text in a fresh Velmor.ini, reads the whole settings record and checks
    // only the field that belongs to the row's key.
    void startUpRulesCorrectStoredValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        // A new temporary folder per row keeps each file empty apart from the one key written
        // below.
        QTemporaryDir home;
        QSettings ini(home.filePath("Velmor.ini"), QSettings::IniFormat);
        // Writing nothing when the stored text is empty is what makes the missing-key rows.
        if (!stored.isEmpty()) {
            ini.setValue(key, stored);
        }
        // Pointers to members let one body check any field; at() throws if a row names a key that
        // is not listed here, so each new key in the rows needs an entry.
        const std::map<QString, int TarnSettings::*> fieldOfKey = {
            {"Initialize/COM_PORT", &TarnSettings::comPort},
            {"Initialize/BAUDRATE", &TarnSettings::baudRate},
            {"FixPresetChannel/Set1", &TarnSettings::fixPresetSet1},
            {"FixPresetChannel/Set2", &TarnSettings::fixPresetSet2},
            {"MarinChannelDefault/Default", &TarnSettings::marineDefault},
            {"Initialize/CX", &TarnSettings::windowWidth},
        };
        // ReadTarnSettings reads from the same QSettings object, so the value just set is visible
        // to it without a sync.
        QCOMPARE(ReadTarnSettings(ini).*fieldOfKey.at(key), expected);
    }

    // Set2 is corrected on its own: a small Set1 of 5 neither changes nor is changed by the
    // correction of Set2 from 121 to 20.
    void set2RuleIgnoresSet1()
    {
        QTemporaryDir home;
        QSettings ini(home.filePath("Velmor.ini"), QSettings::IniFormat);
        ini.setValue("FixPresetChannel/Set1", 5);
        ini.setValue("FixPresetChannel/Set2", 121);
        const TarnSettings settings = ReadTarnSettings(ini);
        QCOMPARE(settings.fixPresetSet1, 5);
        QCOMPARE(settings.fixPresetSet2, 20);
    }

    // The Keep backups switch goes into the file with the other settings at exit and comes back.
    void keepBackupsIsWrittenBackAndReadAgain()
    {
        QTemporaryDir home;
        QSettings ini(home.filePath("Velmor.ini"), QSettings::IniFormat);
        // On a file without the key the switch reads as on, so the test turns it off to see a
        // change written.
        TarnSettings settings = ReadTarnSettings(ini);
        QVERIFY(settings.keepBackups);
        settings.keepBackups = false;
        WriteTarnSettings(ini, settings);
        // The switch is stored as the number 0.
        QCOMPARE(ini.value("Initialize/KEEP_BACKUPS").toInt(), 0);
        QVERIFY(!ReadTarnSettings(ini).keepBackups);
    }

    // The chosen language goes into the file; the system default leaves no key behind.
    void languageIsWrittenBackAndReadAgain()
    {
        QTemporaryDir home;
        QSettings ini(home.filePath("Velmor.ini"), QSettings::IniFormat);
        TarnSettings settings = ReadTarnSettings(ini);
        // A fresh file yields an empty language string.
        QCOMPARE(settings.language, std::string());
        settings.language = "de";
        WriteTarnSettings(ini, settings);
        QCOMPARE(ini.value("Initialize/LANGUAGE").toString(), QStringLiteral("de"));
        QCOMPARE(ReadTarnSettings(ini).language, std::string("de"));
        // Clearing the language and writing again must remove the key rather than store an empty
        // value.
        settings.language.clear();
        WriteTarnSettings(ini, settings);
        QVERIFY(!ini.contains("Initialize/LANGUAGE"));
        QCOMPARE(ReadTarnSettings(ini).language, std::string());
    }

    // Checks that EnsureMaintenancePassword puts a password into an empty file in hashed form,
    // that the check against it is exact, and that a password stored later replaces it.
    void maintenancePasswordIsKeptHashed()
    {
        QTemporaryDir home;
        const QString path = home.filePath("Velmor.ini");
        {
            // This QSettings ends with the inner scope, which writes the file to disk before it is
            // read raw below.
            QSettings ini(path, QSettings::IniFormat);
            EnsureMaintenancePassword(ini);
            QVERIFY(IsMaintenancePassword(ini, "kite-morrow"));
            // Only the exact text matches: a changed capital, a trailing blank or an empty string
            // is refused.
            QVERIFY(!IsMaintenancePassword(ini, "Kite-morrow"));
            QVERIFY(!IsMaintenancePassword(ini, "kite-morrow "));
            QVERIFY(!IsMaintenancePassword(ini, ""));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray contents = file.readAll();
        // The raw file holds a PasswordHash entry and not the password text itself.
        QVERIFY(contents.contains("PasswordHash="));
        QVERIFY(!contents.contains("kite-morrow"));

        QSettings ini(path, QSettings::IniFormat);
        // After a new password is stored the earlier one no longer matches.
        StoreMaintenancePassword(ini, "harbour");
        QVERIFY(IsMaintenancePassword(ini, "harbour"));
        QVERIFY(!IsMaintenancePassword(ini, "kite-morrow"));
    }

    // Only an argument list of exactly one element equal to /m, /M, -m or -M turns maintenance on;
    // adding a file, doubling the letter, a leading blank, another letter or no arguments all
    // leave it off.
    void maintenanceModeOnlyForTheExactSwitches_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("maintenance");
        for (const char* flag : {"/m", "/M", "-m", "-M"}) {
            QTest::newRow(flag) << QStringList{flag} << true;
        }
        QTest::newRow("switch and file") << QStringList{"/m", "radio.vlm"} << false;
        QTest::newRow("two letters") << QStringList{"/mm"} << false;
        QTest::newRow("leading blank") << QStringList{" /m"} << false;
        QTest::newRow("other letter") << QStringList{"/n"} << false;
        QTest::newRow("nothing") << QStringList{} << false;
    }

    void maintenanceModeOnlyForTheExactSwitches()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, maintenance);
        QCOMPARE(IsMaintenanceCommandLine(arguments), maintenance);
    }

    // Arguments starting with a minus are skipped as switches, so -m before a file still yields
    // the file and -x alone yields a null string; /m counts as a file name, as an absolute path
    // would.
    void commandLineSwitchesAreNotFiles_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("nothing") << QStringList{} << QString();
        QTest::newRow("file") << QStringList{"radio.vlm"} << QString("radio.vlm");
        QTest::newRow("switch before file") << QStringList{"-m", "radio.vlm"} << QString("radio.vlm");
        QTest::newRow("switch alone") << QStringList{"-x"} << QString();
        QTest::newRow("absolute path") << QStringList{"/m"} << QString("/m");
    }

    void commandLineSwitchesAreNotFiles()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QCOMPARE(FileNamedOnCommandLine(arguments), file);
    }

    // The whole start-up: the password dialog shows only for a maintenance switch, and only the
    // right password gives the maintenance title; nothing is said either way.
    void startUpAsksForThePasswordOnlyInMaintenanceMode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("typed");  // empty: Cancel
        QTest::addColumn<int>("passwordRequests");
        QTest::addColumn<QString>("title");
        // With the right password the title gains the (M) suffix; a wrong password or Cancel,
        // given as no typed text, still starts the program with the plain title.
        QTest::newRow("right password") << QStringList{"-M"} << QStringList{"kite-morrow"} << 1
                                        << "<none> - Velmor for SV62A (M)";
        QTest::newRow("wrong password") << QStringList{"/m"} << QStringList{"kite"} << 1 << "<none> - Velmor for SV62A";
        QTest::newRow("cancel") << QStringList{"/m"} << QStringList{} << 1 << "<none> - Velmor for SV62A";
        // Without a switch the password is never asked for, so passwordRequests stays 0.
        QTest::newRow("no switch") << QStringList{} << QStringList{"kite-morrow"} << 0 << "<none> - Velmor for SV62A";
    }

    // Runs the full InitInstance with a recording UI that hands out the typed passwords and counts
    // the requests, then checks the count, the messages and the main window title.
    void startUpAsksForThePasswordOnlyInMaintenanceMode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, typed);
        QFETCH(int, passwordRequests);
        QFETCH(QString, title);
        QTemporaryDir home;
        // VELMOR_HOME points the program at the temporary folder, so it reads and writes its
        // Velmor.ini there.
        qputenv("VELMOR_HOME", home.path().toLocal8Bit());
        HImageModel model;
        RecordingUiServices ui;
        ui.passwords = typed;
        CTarnApp app(model, &ui);

        QVERIFY(app.InitInstance(arguments));

        QCOMPARE(ui.passwordRequests, passwordRequests);
        // The product message is the only one in every row, so a wrong password adds no message of
        // its own.
        QCOMPARE(ui.MessageTexts(), QStringList{"The Product begins with 62A"});
        QCOMPARE(app.MainFrame()->windowTitle(), title);
        // ExitInstance runs before the variable is removed, so the writes made at exit also land
        // in the temporary folder.
        app.ExitInstance(0);
        qunsetenv("VELMOR_HOME");
    }

    // Start-up writes a corrected COM port to the file at once, while a corrected Set1 is kept
    // only in the model until exit writes it.
    void startUpWritesTheComPortBackAtOnce()
    {
        QTemporaryDir home;
        qputenv("VELMOR_HOME", home.path().toLocal8Bit());
        {
            // The block closes this QSettings so both values reach the disk before the program
            // reads them.
            QSettings ini(home.filePath("Velmor.ini"), QSettings::IniFormat);
            ini.setValue("Initialize/COM_PORT", 0);
            ini.setValue("FixPresetChannel/Set1", 200);
        }
        HImageModel model;
        RecordingUiServices ui;
        CTarnApp app(model, &ui);

        QVERIFY(app.InitInstance({}));

        QSettings ini(home.filePath("Velmor.ini"), QSettings::IniFormat);
        // The stored 0 was corrected to 1 and already written back.
        QCOMPARE(ini.value("Initialize/COM_PORT").toInt(), 1);
        QCOMPARE(ini.value("FixPresetChannel/Set1").toInt(), 200);  // the frame writes it at exit
        // The model holds the corrected 13 while the file still has 200.
        QCOMPARE(model.FixPresetSet1, 13);
        app.ExitInstance(0);
        // sync() reloads the file, picking up what ExitInstance wrote through its own QSettings.
        ini.sync();
        QCOMPARE(ini.value("FixPresetChannel/Set1").toInt(), 13);
        qunsetenv("VELMOR_HOME");
    }

    // A COM port that the file holds already is not written again: the file stays the one it was.
    void aComPortTheFileHoldsIsNotWrittenAgain()
    {
        QTemporaryDir home;
        const QString path = home.filePath("Velmor.ini");
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue("Initialize/COM_PORT", 7);
        // sync() puts the file on disk so it has an inode to compare.
        ini.sync();
        // Returns the file's inode number, or 0 when stat fails; a different number afterwards
        // means the file was replaced rather than left alone.
        const auto fileNumber = [&path] {
            struct stat status {};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
        };
        const ino_t written = fileNumber();

        // Writing the port the file already holds leaves the same file in place; writing 8
        // replaces it.
        WriteComPort(ini, 7);
        QCOMPARE(fileNumber(), written);
        WriteComPort(ini, 8);
        QVERIFY(fileNumber() != written);
        // A fresh QSettings reads from disk, so it sees 8 only if the write reached the file.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("Initialize/COM_PORT").toInt(), 8);
    }
};

// QTEST_MAIN supplies main, creating the application object and running every test slot; the moc
// include is needed because a Q_OBJECT class is declared in this source file.
QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
