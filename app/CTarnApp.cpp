/*
 * Starts and ends the program. InitInstance runs in a fixed order: logging, reading the command
 * line, the language from the stored settings, the single-instance claim, the settings store, the
 * recent files, the help loader, the settings and maintenance mode, then the document and frame
 * wired to each other, the file named or a new document, and last the listener for files that
 * later copies hand over. Any false return ends the start. The exit code then stays 1 unless the
 * running copy took the request. ExitInstance takes down the opener and the frame before logging
 * ends.
 */
#include "CTarnApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

#include "CMainFrame.h"
#include "CTarnDoc.h"
#include "HLogPrint.h"
#include "HandedFileOpener.h"
#include "HelpRequests.h"
#include "ImageModel.h"
#include "MaintenancePassword.h"
#include "PortType.h"
#include "ProgramDirectory.h"
#include "ProgramLanguage.h"
#include "QtUiServices.h"
#include "RecentFileList.h"
#include "SettingsFilePaths.h"
#include "SingleInstance.h"
#include "Strings.h"
#include "TarnSettingsIni.h"
#include "help/HelpWindow.h"

// Only a lone switch counts: "-m file" has two arguments and gives false.
bool IsMaintenanceCommandLine(const QStringList& arguments)
{
    static const QStringList kMaintenanceSwitches = {"/m", "/M", "-m", "-M"};
    return arguments.size() == 1 && kMaintenanceSwitches.contains(arguments.front());
}

// Only a leading '-' marks a switch: for "-x a b" the result is "a", and "b" is ignored.
QString FileNamedOnCommandLine(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QLatin1Char('-')))
            return argument;
    }
    return {};
}

// m_ownUi is declared before m_ui, so the owned Qt services exist before m_ui is bound to them;
// when tests pass their own, nothing is owned.
CTarnApp::CTarnApp(HImageModel& model, UiServices* ui)
    : m_model(model), m_ownUi(ui ? nullptr : std::make_unique<QtUiServices>()), m_ui(ui ? *ui : *m_ownUi)
{
}

// The help window goes with the application, so no later request may reach it.
CTarnApp::~CTarnApp()
{
    SetHelpDisplayLoader({});
}

bool CTarnApp::InitInstance(const QStringList& arguments)
{
    HLogPrint::Init();

    const bool maintenanceCommandLine = IsMaintenanceCommandLine(arguments);
    const QString namedFile = maintenanceCommandLine ? QString() : FileNamedOnCommandLine(arguments);
    // A relative name is made absolute against the working directory at launch, before
    // FindDefaultFile can change it. An empty name stays empty rather than naming that directory.
    const QString file = namedFile.isEmpty() ? namedFile : QFileInfo(namedFile).absoluteFilePath();

    m_programDirectory = ProgramDirectory();
    // Before the first text: even the messages about a copy already running speak the language.
    const TarnSettings stored = ReadTarnSettings(
        IniFile::Load(LocalPath(QDir(m_programDirectory).filePath(kSettingsFileName))));
    InstallTranslations(
        ProgramLanguage(QString::fromStdString(stored.language), QProcessEnvironment::systemEnvironment()));
    const QString executableName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    m_instance = std::make_unique<SingleInstance>(SingleInstance::KeyFor(executableName, m_programDirectory));
    if (!ClaimInstance(file)) {
        return false;
    }

    m_ini = std::make_unique<QSettings>(QDir(m_programDirectory).filePath(kSettingsFileName), QSettings::IniFormat);
    m_recentFiles = std::make_unique<RecentFileList>(*m_ini);
    // The help window is made on the first request only and then kept for the rest of the run.
    SetHelpDisplayLoader([this]() -> HelpDisplay* {
        if (!m_helpWindow) {
            m_helpWindow = std::make_unique<HelpWindow>();
        }
        return m_helpWindow.get();
    });

    m_startUpDirectory = QDir::currentPath();
    if (m_startUpDirectory.isEmpty()) {
        // An empty current directory ends the start with exit code 1.
        TarnMessageBox(m_ui, StringId::GetCurrentDirectoryFailed, {});
        return false;
    }
    // The recent list stays closed to additions until a document has loaded; CTarnDoc opens it
    // again.
    m_recentFiles->SetPermission(false);
    ForgetRememberedPortType();
    // ReadSettings must come before the password question, because it makes sure a maintenance
    // password exists in the ini to check against.
    ReadSettings();

    if (maintenanceCommandLine) {
        AskMaintenancePassword();
    }

    m_document = std::make_unique<CTarnDoc>(m_model, m_state, m_ui, *m_recentFiles,
                                            CTarnDoc::Folders{m_programDirectory, m_startUpDirectory});
    m_frame = std::make_unique<CMainFrame>(
        FrameContext{*m_document, m_model, m_state, m_settings, *m_ini, m_ui, *m_recentFiles, m_instance.get()});
    // The document and frame refer to each other. Until SetHost runs, every document call to its
    // host is skipped.
    m_document->SetHost(m_frame.get());
    if (m_ownUi) {
        m_ownUi->SetParentWindow(m_frame.get());
    }

    // A file that cannot be opened ends the start with code 1, before the frame is ever shown.
    if (!ProcessCommandLine(file)) {
        return false;
    }
    m_frame->show();
    // A file that a later copy hands over opens as a recent file does, with the save question.
    m_handedFiles = std::make_unique<HandedFileOpener>(
        [this](const QString& path) { m_document->OnOpenRecentFile(path); });
    QObject::connect(m_instance.get(), &SingleInstance::FileHandedOver, m_handedFiles.get(), &HandedFileOpener::Add);
    // Listening starts only once the frame is shown and the opener is connected, so a handed-over
    // file finds both ready.
    m_instance->Listen(m_frame.get());
    return true;
}

// A later copy ends once the running one took its request; a file it could not hand over is never
// dropped without a word.
bool CTarnApp::ClaimInstance(const QString& file)
{
    constexpr MessageStyle kWarning{MessageButtons::Ok, MessageIcon::Exclamation};
    switch (m_instance->Claim(file)) {
    case SingleInstance::Outcome::First:
        break;
    case SingleInstance::Outcome::HandedOver:
        // The running copy has the file, or the bare request, so this copy ends with code 0.
        m_failedStartExitCode = 0;
        return false;
    case SingleInstance::Outcome::NotHandedOver:
        // With no file there is nothing lost, so the end is silent with code 0. A file it could
        // not hand over gets a warning, and the code stays 1.
        if (file.isEmpty()) {
            m_failedStartExitCode = 0;
        } else {
            m_ui.ShowMessage(tr("Velmor is running already but did not answer, so it did not open\n%1\nOpen the "
                                "file there with File > Open.")
                                 .arg(file),
                             kWarning);
        }
        return false;
    }
    // A non-empty reason still lets the start go on; the reason is logged and shown.
    if (!m_instance->UnguardedReason().isEmpty()) {
        HLOG(2, "Running unguarded: %s", qPrintable(m_instance->UnguardedReason()));
        m_ui.ShowMessage(tr("Velmor runs unguarded: a copy of it started later does not find this one, so two "
                            "may run at once.\n%1")
                             .arg(m_instance->UnguardedReason()),
                         kWarning);
    }
    return true;
}

void CTarnApp::ReadSettings()
{
    m_settings = ReadTarnSettings(*m_ini);
    // The COM port is written back to the ini as it was read.
    WriteComPort(*m_ini, m_settings.comPort);
    EnsureMaintenancePassword(*m_ini);
    // The fix presets and the default marine channel go into the model before any document exists.
    m_model.FixPresetSet1 = m_settings.fixPresetSet1;
    m_model.FixPresetSet2 = m_settings.fixPresetSet2;
    m_model.DefaultChannelIndex = m_settings.marineDefault;
}

// A wrong password or Cancel leaves the program in normal mode without a word.
void CTarnApp::AskMaintenancePassword()
{
    QString typed;
    // When AskPassword returns false, the typed text is never checked.
    m_state.maintenanceMode = m_ui.AskPassword(typed) && IsMaintenancePassword(*m_ini, typed);
}

// A file named on the command line is opened as a recent file would be; otherwise a new document.
bool CTarnApp::ProcessCommandLine(const QString& file)
{
    const bool opened = file.isEmpty() ? m_document->OnNewDocument() : m_document->OnOpenDocument(file);
    // Only a new document refreshes the views here, because OnOpenDocument refreshes them itself.
    if (opened && file.isEmpty()) {
        m_frame->UpdateAllViews();
    }
    return opened;
}

int CTarnApp::ExitInstance(int exitCode)
{
    // The opener goes first, since its callback reaches the document. The frame goes before
    // logging ends.
    m_handedFiles.reset();
    m_frame.reset();
    HLogPrint::Term();
    return exitCode;
}
