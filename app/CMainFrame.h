#pragma once

#include <QMainWindow>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "DocumentHost.h"
#include "HPortSource.h"
#include "TreeHost.h"
#include "UndoHistory.h"
#include "views/RightHandView.h"
#include "views/ViewHost.h"
#include "views/ViewRegistry.h"

class CTarnDoc;
class HChannelsView;
class HImageModel;
class HLeftTreeView;
class HSwitchSplitter;
class QAction;
class QMenu;
class QPrinter;
class QSettings;
class QTimer;
class RecentFileList;
class SingleInstance;
class TarnStatusBar;
class UiServices;
struct AppState;
struct CommSessionSettings;
struct HModelSettings;
struct TarnSettings;

// What the frame works with; all of it outlives the frame.
struct FrameContext {
    CTarnDoc& document;
    HImageModel& model;
    AppState& state;
    TarnSettings& settings;
    QSettings& ini;
    UiServices& ui;
    RecentFileList& recentFiles;
    SingleInstance* instance;  // the mark removed when the frame is destroyed; may be null
    std::span<const ViewRegistration> views = RightHandViewRegistry();  // the right-hand views
    const HPortSource& ports = ThisMachinePorts();                      // what Configure lists
};

// The main window: menus, toolbar, status bar with its clock, and the splitter with the navigation
// tree on the left and the right-hand views. It switches the views, relays what the views report
// about the tree, keeps the history of the user's edits for Undo and Redo, and keeps the window
// size and link settings in Velmor.ini.
class CMainFrame : public QMainWindow, public ViewHost, public TreeHost, public DocumentHost {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 860;
    static constexpr int kMinimumHeight = 640;
    static constexpr int kTreeWidth = 180;
    static constexpr int kTreeColumn = 0;  // the splitter's panes
    static constexpr int kViewColumn = 1;

    explicit CMainFrame(const FrameContext& context, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // TreeHost and DocumentHost.
    void ShowItem(int navItemId) override;
    void SetTreeView(HLeftTreeView* tree) override;
    void UpdateAllViews() override;
    void SetDocumentTitle(const QString& title) override;
    void OnDocumentReplaced() override;

    // ViewHost: UM_TREE_LABEL, UM_TREE_SELECT, UM_TREE_REBUILD.
    void OnTreeLabel(const ChannelNotice& notice) override;
    void OnTreeSelect(int groupCode, int channelIndex) override;
    void OnTreeRebuild() override;

    // UM_UPLOADED_PRODUCT: the product type of a completed upload.
    void OnUploadedProduct(int productType);

    // Upload (32825) and Download (32826), from the menu or the toolbar. A configured port that
    // cannot carry a transfer is named, with the offer to choose another, before anything else.
    void OnMenuRadio(int commandId);
    // Radio > Set Radio Identity... (32827): the radio's MMSI and SAME codes, read and set on purpose.
    void OnSetRadioIdentity();
    // Radio > Download to Several Radios... (32828): the document into several radios at once.
    void OnDownloadToSeveralRadios();

    // Undo (57643) and Redo (57644): take the last edit back or do the last one taken back again,
    // and show where it was made.
    void OnEditUndo();
    void OnEditRedo();
    const UndoHistory& EditHistory() const { return m_history; }

    int CurrentItem() const { return m_currentItem; }
    HLeftTreeView* TreeView() const { return m_treeView; }
    HSwitchSplitter* Splitter() const { return m_splitter; }
    TarnStatusBar* StatusBarPanes() const { return m_statusBar; }
    // The right-hand view of a kind, made on the first call: the window starts with the General
    // view alone, and each other view is made when it is first shown or asked for.
    RightHandView* View(ViewKind kind);
    QAction* Action(int commandId) const;
    // The printer that Print, Print Preview, Export as PDF and Print Setup share, made on the
    // first of them: finding the printers takes a while, and the window needs none to show.
    QPrinter& Printer();

protected:
    bool event(QEvent* event) override;
    // Stores an edit not yet stored before the next input reaches the window (CMainFrameUndo.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreatePanes();
    // The view made so far, or null.
    RightHandView* MadeView(ViewKind kind) const;
    // Makes the view hidden, wired to the frame and loaded; its view number, or -1.
    int MakeView(ViewKind kind);
    void PlaceWindow();
    void UpdateCaption();
    void UpdateProductTypeChecks();
    void FillRecentFileMenu();
    void ShowViewData(RightHandView& view, const ViewShowData& data);
    void OnSettingEdited(const RightHandView& view, const QWidget* control);
    // Stores the shown view and records the edit it was asked to store for; leaving ends the run
    // of edits that join one step.
    void StoreShownView(bool leaving);
    void RecordPendingEdit();
    // Redo when forward, else Undo.
    void MoveThroughHistory(bool forward);
    void RestorePicture(const RadioImage& picture, const UndoPlace& place);
    bool IsEditingBlocked() const;
    void UpdateEditActions();
    void WriteSettingsBack();
    void OnPrintSetup();
    // Runs the Configuration dialog; true when the user closed it with OK.
    bool OnConfigure();
    // The Help menu, the toolbar's Help Topics, F1 and About (CMainFrameHelp.cpp).
    void ConnectHelpCommands();
    void SetViewHelpContext(RightHandView& view, ViewKind kind);
    void OnAppAbout();
    // The settings report (CMainFramePrint.cpp).
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFileExportPdf();
    void StoreEditsBeforePrint();
    void UpdateReportCommands();
    // Compare With (CMainFrameCompare.cpp). The other settings file is read as Open takes a file:
    // false after telling the user why not.
    void OnFileCompareWith();
    bool ReadOtherSettingsFile(const QString& path, RadioImage& image, HModelSettings& settings);
    // Channels in and out (CMainFrameSheet.cpp).
    void OnFileExportChannels();
    void OnFileImportChannels();
    void OnFileImportSettings();
    void OnEditChangeChannels();
    void OnChannelRowsChange(const QString& sheetText, QChar separator, const QString& what);
    // Takes rows of the channel sheet into the document as one step: a sheet file after a preview,
    // rows of the grid at once unless a cell is not taken as it stands; the source names where the
    // rows come from.
    void TakeSheet(const std::string& text, QChar separator, const QString& what, const QString& source, bool fromFile);
    // The document's image replaced as one step of the edit history.
    void ApplyDocumentChange(const RadioImage& image, const QString& what);
    // The shown view stores its edits and shows them again.
    void StoreEditsInPlace();
    QString DocumentFolder() const;
    HChannelsView* ShownChannelsGrid() const;
    // The transfer with the radio and what comes before it (CMainFrameRadio.cpp).
    bool ConfiguredPortCanTransfer();
    QString WhyConfiguredPortCannotTransfer() const;
    CommSessionSettings TransferLink() const;
    void RunTransfer(int commandId);

    FrameContext m_context;
    ViewContext m_viewContext;
    HSwitchSplitter* m_splitter = nullptr;
    HLeftTreeView* m_treeView = nullptr;
    TarnStatusBar* m_statusBar = nullptr;
    QTimer* m_clockTimer = nullptr;
    std::map<int, QAction*> m_actions;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentFilePlaceholder = nullptr;
    QList<QAction*> m_recentFileActions;
    int m_treeViewNumber = -1;
    std::array<int, kViewKindCount> m_viewNumbers{};
    int m_currentItem = 0;
    bool m_documentShown = false;  // the views were updated once: a view made later loads at once
    UndoHistory m_history;
    std::optional<UndoStepInfo> m_pendingEdit;  // reported by a view, not yet stored and recorded
    bool m_transferRunning = false;
    bool m_restoring = false;      // an undone or redone picture is being restored
    bool m_editContinues = false;  // the next edit at the place of the last step joins it
    QString m_documentTitle;
    std::unique_ptr<QPrinter> m_printer;
    bool m_settingsWritten = false;
};
