#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

#include "AppState.h"
#include "TarnSettings.h"

class CMainFrame;
class CTarnDoc;
class HandedFileOpener;
class HelpWindow;
class HImageModel;
class QtUiServices;
class RecentFileList;
class SingleInstance;
class UiServices;

// True when the whole command line is exactly "/m", "/M", "-m" or "-M".
bool IsMaintenanceCommandLine(const QStringList& arguments);

// The settings file named on the command line: the first argument that is not a switch (a
// switch starts with '-'); empty when there is none.
QString FileNamedOnCommandLine(const QStringList& arguments);

// The application: start-up (single instance, settings, maintenance mode, the document and the
// main window) and exit.
class CTarnApp {
    Q_DECLARE_TR_FUNCTIONS(CTarnApp)

public:
    // The UI services default to Qt dialogs; tests pass their own.
    explicit CTarnApp(HImageModel& model, UiServices* ui = nullptr);
    ~CTarnApp();

    // The start-up sequence; false ends the program at once. The arguments exclude the program.
    bool InitInstance(const QStringList& arguments);
    // The exit code of a start that InitInstance ended: 0 when the running copy took over, else 1.
    int FailedStartExitCode() const { return m_failedStartExitCode; }
    int ExitInstance(int exitCode);

    CMainFrame* MainFrame() const { return m_frame.get(); }
    CTarnDoc* Document() const { return m_document.get(); }

private:
    bool ClaimInstance(const QString& file);
    void ReadSettings();
    void AskMaintenancePassword();
    bool ProcessCommandLine(const QString& file);

    HImageModel& m_model;
    std::unique_ptr<QtUiServices> m_ownUi;
    UiServices& m_ui;
    QString m_programDirectory;
    std::unique_ptr<QSettings> m_ini;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<RecentFileList> m_recentFiles;
    std::unique_ptr<CTarnDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<HandedFileOpener> m_handedFiles;
    std::unique_ptr<HelpWindow> m_helpWindow;  // made on the first help request
    TarnSettings m_settings;
    AppState m_state;
    QString m_startUpDirectory;
    int m_failedStartExitCode = 1;
};
