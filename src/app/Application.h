#pragma once

#include <QApplication>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "kit/Prompts.h"
#include "store/CatalogLoader.h"
#include "store/Preferences.h"

class plist;
class plistDict;
class MenuBar;
namespace store {
class PromptSaver;
}

namespace app {
struct AppleEvent;
class CatalogFileReads;
}  // namespace app

namespace kit {
class Timer;
class Window;
}  // namespace kit

namespace store {
class SearchTexts;
}  // namespace store

// The application object. It owns the open documents, the readiness flags and the page
// template, runs the start-up sequence, loads the catalog on worker threads, and saves
// the user's state when the program quits. Everything reaches it through App().
class Application : public QApplication {
    Q_OBJECT

  public:
    Application(int& argc, char** argv);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Events. Event_Open is the first event of the loop; Event_Close runs when the
    // program quits.
    void Event_Open();
    void Event_Close();
    bool Event_CancelClose() const;
    // Takes an error that no handler took: one line to stderr; the program goes on.
    static bool Event_UnhandledException(const QString& message);

    // The start-up sequence, run by Event_Open.
    void InitializePlist();
    // For a run that may share its folders with another running instance: its start-up
    // removes no leftovers, which could be that instance's files in use.
    void KeepLeftovers() { removesLeftovers_ = false; }

    // Catalog loading and readiness. The two controllers run on their own threads at the
    // same time, and the history is read beside the catalog; the history is taken only
    // with the catalog, and the search index only once the catalog has been read.
    void CoreController();
    void SearchController(const std::shared_future<bool>& catalogRead);
    void MainWindowTimer_Action();
    // Builds and fills the main window, still hidden, once both documents are in, so that
    // the timer's next tick only has to show it.
    void PrepareMainWindow();
    // Both documents are in: the main window is built and shown at once, without waiting
    // for the timer's next tick (which still covers a call that never came).
    void CatalogArrived();
    // Waits until the catalog and search threads have ended.
    void JoinLoaderThreads();
    void ShowMainWindow();
    void ShowCompositeWindow(QWidget* window);
    // Work that starts with the main window's first showing and lives for the run (the
    // program starts its web engine so); tests leave it unset.
    using ShownWindowWork = std::function<std::unique_ptr<QObject>(QWidget& shownWindow)>;
    void WhenMainWindowFirstShown(ShownWindowWork work) { mainWindowShownWork_ = std::move(work); }
    bool CheckIfMainWindowIsOpen() const;

    // Typed access to the top-level preferences. The preferences must be open.
    QString PreferencesGetString(const QString& key, const QString& defaultValue);
    void PreferencesSetString(const QString& key, const QString& value);
    qint64 PreferencesGetInteger(const QString& key, qint64 defaultValue);
    void PreferencesSetInteger(const QString& key, qint64 value);
    bool PreferencesGetBoolean(const QString& key, bool defaultValue);
    void PreferencesSetBoolean(const QString& key, bool value);

    void AddToHistory(const QString& category, qint64 index);

    // Runs a program with its arguments, never through a shell, and waits for it.
    // RunCommand answers whether it ran and exited with status 0; RunCommandwithResponse
    // gives what it wrote (standard output and error output), trimmed.
    bool RunCommand(const QString& program, const QStringList& arguments);
    QString RunCommandwithResponse(const QString& program, const QStringList& arguments);

    // The import's open panel and the export's save panel, on the Desktop. The chosen
    // file, or an empty text when the panel was cancelled.
    QString VXOpenFile();
    QString VXSaveFile(const QString& suggestedName);

    // The catalog key of a model's price in the user's currency, or an empty text.
    QString GetCurrencyString();

    bool notify(QObject* receiver, QEvent* event) override;

    // ---- Apple events, opening windows, placement, labels, menu commands, appearance ----

    // Apple events (AppleEvents.cpp): reopen, get URL and open model. True when handled.
    // Nothing is handled while the preferences file does not exist.
    bool Event_HandleAppleEvent(const app::AppleEvent& event, const QString& eventClass,
                                const QString& eventID);
    // Carries out the open request that came before the catalog was ready, once.
    void CheckScript();

    // Opening windows (WindowOpening.cpp). An open window of the kind is brought forward
    // instead of opening a second one.
    void OpenInfoWindow(const QString& title, const QString& category, qint64 index);
    void OpenMyModelWindow(const QString& entryUUID, qint64 entryIndex);
    // Closes the open benchmark window of the model (category and index), or opens one.
    void OpenPerformanceWindow(const QString& name, const QString& category, qint64 index);
    void OpenCorrectionWindow(const QString& text);
    // kind "URL" (a web address), "File" or "Folder" (a path in the shell's form).
    void OpenUserLink(const QString& kind, const QString& target);
    void DisableTabs(QWidget* window);

    // Window placement (WindowPlacement.cpp). field is "Top", "Left", "Height" or "Width".
    qint64 CheckWindowLocation(const QString& windowKey, const QString& field, qint64 defaultValue);
    qint64 CheckWindowDimensions(const QString& windowKey, const QString& field,
                                 qint64 defaultValue, qint64 maximum);
    qint64 CheckInfoWindowLocation(const QString& category, const QString& field);
    // Stores the window's content place as its Top and Left; nothing without preferences.
    void StoreWindowLocation(const QString& windowKey, const kit::Window& window);
    // Moves the window beside the main window when that is open, else to 150, 150; the
    // place remembered under the key wins when it lies on a screen.
    void PlaceBesideMainWindow(const QString& windowKey, kit::Window& window);
    void CheckKeepWindows();
    qint64 CAUBound(const QWidget* control) const;
    void MaximizeFrontmostWindow();
    bool CurrentDisplayRetina(const QWidget* window);

    // Colour labels (ColorLabelMenu.cpp): 1 no label, 3 to 8 the six named labels.
    void LoadLabelMenu();
    void SaveLabelMenu();
    // The names of the label items as they are now, stored in ColorLabels while the menu
    // keeps its template; nothing changes when they are stored already.
    void StoreLabelNames();
    QColor ApplyLabels(int label);
    QString LabelMenuTitle() const;
    void ApplyLabelBadge(int label);

    // Application menu commands (AppMenuCommands.cpp). Each handler answers whether it
    // handled the command.
    void _ApplicationAddMenuHandlers();
    // Hides the template items of the window list and the colour-label submenu.
    void HideMenuTemplates();
    void Event_EnableMenuItems();
    void BuildWindowsMenu();
    bool _AppleAbout_Action();
    bool _ApplePreferences_Action();
    bool _FileMainWindow_Action();
    bool _windowsmenu_Action(int index);
    bool _WindowMinimize_Action();
    bool _HelpHelp_Action();
    bool _AppleReportBugs_Action();
    bool _FileGoto_Action();
    bool _WindowZoom_Action();
    bool _AppleCheckforUpdates_Action();
    bool _FileTrivia_Action();
    bool _HelpVellotrixiOS_Action();
    bool _FileMMInsights_Action();
    // The menu bar that the commands and labels work on: the program's Menu, unless
    // another was given (tests).
    MenuBar& menuBar() const;
    void setMenuBar(MenuBar* bar);

    // Appearance change (AppearanceChange.cpp).
    void Event_AppearanceChanged();

    // ---- end of the Apple events ... appearance block ----

    // Properties. database, history and search are written by the loader threads before
    // DatabaseReady or IsSearchAvailable is set; read them only once their flag is set.
    qint64 WindowMenuCount = 0;
    std::unique_ptr<plist> database;
    std::unique_ptr<plist>& resources;  // kept by the user-data store
    store::Preferences& prefs;          // the one preferences handle
    std::atomic<bool>& DatabaseReady;
    QString compareTemplate;
    std::unique_ptr<plist> search;
    std::unique_ptr<store::SearchTexts> searchTexts;
    std::atomic<bool> IsSearchAvailable = false;
    int MyModelCancelCloseAction = 0;
    int ScriptType = 0;
    QString ScriptModel;
    // Shared with the import that takes the document over.
    std::shared_ptr<plist> exportModel;
    std::unique_ptr<plist> systemProfile;
    std::unique_ptr<plist> history;
    QString& RunningOnThisMac;
    std::optional<kit::FilePanel> openpanel;
    std::optional<kit::FilePanel> savepanel;
    QPointer<kit::Window> SearchReferringModelWindow;
    QPointer<kit::Window> SearchReferringCompareWindow;
    std::unique_ptr<kit::Timer> MWTimer;
    bool& GlobalUseRetinaGraphics;
    int CacheIconType = 1;
    QPointer<kit::Window> SearchReferringMyModelsWindow;

  protected:
    bool event(QEvent* event) override;

  private:
    plistDict* preferencesRoot() const;
    bool foldersUsable() const;
    void readPageTemplate();
    void openPreferences();
    void ensurePreferenceArrays();
    void startReadinessTimer();
    void runQuitSaves();
    void disableCommandsWithoutWindow(MenuBar& bar);

    int listIconSide_ = 0;  // the list icons the catalog thread decodes ahead
    // The documents' files, read from the first step of the start-up sequence on.
    std::unique_ptr<app::CatalogFileReads> catalogFileReads_;
    std::thread databaseThread_;
    std::thread searchCacheThread_;
    InfoWindowMethods::CatalogReadSignal catalogRead_;
    bool startupCompleted_ = false;
    bool removesLeftovers_ = true;
    // Writes the annotations and the preferences soon after they change (Startup.cpp).
    std::unique_ptr<store::PromptSaver> promptSaver_;
    void startPromptSaving();
    ShownWindowWork mainWindowShownWork_;
    std::unique_ptr<QObject> mainWindowShownWorker_;

    // ---- Apple events ... appearance block ----
    void reopen();
    QPointer<MenuBar> menuBar_;
    QPointer<MenuBar> handlersBar_;  // the bar that holds the application's menu handlers
    // ---- end ----
};

// The one application object.
Application& App();
