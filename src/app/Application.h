#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "kit/Prompts.h"

class plist;
class plistDict;

namespace kit {
class Timer;
class Window;
}  // namespace kit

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

    // Catalog loading and readiness. The two controllers run on their own threads.
    void CoreController();
    void SearchController();
    void MainWindowTimer_Action();
    // Waits until the catalog and search threads have ended.
    void JoinLoaderThreads();
    void ShowMainWindow();
    void ShowCompositeWindow(QWidget* window);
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

    // Properties. database, history and search are written by the loader threads before
    // DatabaseReady or IsSearchAvailable is set; read them only once their flag is set.
    qint64 WindowMenuCount = 0;
    std::unique_ptr<plist> database;
    std::unique_ptr<plist>& resources;  // kept by the user-data store
    std::unique_ptr<plist> prefs;
    std::atomic<bool>& DatabaseReady;
    QString compareTemplate;
    std::unique_ptr<plist> search;
    std::atomic<bool> IsSearchAvailable = false;
    int MyModelCancelCloseAction = 0;
    int ScriptType = 0;
    QString ScriptModel;
    std::unique_ptr<plist> exportModel;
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

    std::thread databaseThread_;
    std::thread searchCacheThread_;
    bool startupCompleted_ = false;
    QPointer<kit::Window> mainWindow_;
};

// The one application object.
Application& App();
