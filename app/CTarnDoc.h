#pragma once

#include <QCoreApplication>
#include <QString>

#include "RadioImage.h"

class DocumentHost;
class HImageModel;
class RecentFileList;
class UiServices;
struct AppState;

inline constexpr const char* kNoFileName = "<none>";

// The one document of the program: the radio image with its parameter objects (held by the image
// model), the product type and the current file name. It carries out New, Open, Save, Save As and
// the product type switch, and checks the product number after every load.
//
// There is no record of unsaved changes: New, Open of another file, a product type switch and
// closing the main window always ask whether to save.
//
// A document is never bound to a file that did not give it a whole image, and never saved over a
// backup of the radio's settings: both keep the file as it is.
class CTarnDoc {
    Q_DECLARE_TR_FUNCTIONS(CTarnDoc)

public:
    struct Folders {
        QString program;  // holds the default settings files
        QString startUp;  // the working directory at start-up
    };

    CTarnDoc(HImageModel& model, AppState& state, UiServices& ui, RecentFileList& recentFiles, Folders folders);

    void SetHost(DocumentHost* host) { m_host = host; }

    // The first document at start-up.
    bool OnNewDocument();
    // Loads a settings file as the framework does for a file named on the command line, a recent
    // file or an Open: false (with a message) when the file cannot be opened. A file that opens but
    // cannot be read whole leaves a new document under no name (with a message).
    bool OnOpenDocument(const QString& path);

    // Commands.
    void OnFileNew();
    void OnFileOpen();
    // Open with its file dialog in the backups folder.
    void OnFileOpenBackup();
    void OnOpenRecentFile(const QString& path);
    // Save and Save As: true when the file was written. A document whose file is a backup is
    // saved through Save As, which refuses a backup as it refuses a read-only file.
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnProductType(int commandId);
    bool IsProductTypeChecked(int commandId) const;

    // The save question, asked whether or not anything changed: false for Cancel, and when the
    // user chose to save but the file was not written.
    bool AskSaveChanges();

    // File operations; those that fail show their message with the current file name.
    bool ReadSettingsFile(const QString& path, RadioImage& image);
    bool WriteSettingsFile(const QString& path, const RadioImage& image);
    bool CheckWritable(const QString& path);
    bool FindDefaultFile(int typeIndex);
    bool IsDefaultFileName(const QString& path) const;
    void CreateDefaultFile(const QString& path);
    void InitializeImage(int productType);

    // The path under which the document was last opened; empty after New.
    const QString& PathName() const { return m_pathName; }
    // The settings file the document was last loaded from or saved to; empty after an upload, and
    // for a new document that no default file holds.
    QString SettingsFileName() const;
    // Where the backups of the radio's images go: the folder "backups" of the program directory,
    // made when missing.
    QString BackupDirectory() const;

    // The file dialog of Open with the title of the command that asks, in the directory, and
    // Open's checks of the chosen file with their messages: the path of a usable settings file, or
    // empty.
    QString ChooseSettingsFile(const QString& title, const QString& directory);

    // The product type that a product type command selects.
    static int ProductTypeOfCommand(int commandId);

private:
    void StartNewDocument(const QString& name, int productType);
    void OpenFileFrom(const QString& title, const QString& directory);
    void LoadFromFile(const QString& path);
    void ForgetUnreadFile(int productType);
    bool SaveUnderCurrentName();
    // Whether the file lies in the backups folder.
    bool IsBackup(const QString& path) const;
    void CheckProductNumber();
    bool IsUploadPseudoName(const QString& name) const;
    QString DefaultFilePath(int productType) const;
    void SetTitle();
    void ShowItem(int navItemId);
    void UpdateAllViews();

    HImageModel& m_model;
    AppState& m_state;
    UiServices& m_ui;
    RecentFileList& m_recentFiles;
    Folders m_folders;
    DocumentHost* m_host = nullptr;
    QString m_pathName;
};
