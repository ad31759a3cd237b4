// The start-up sequence: folders, page template, preferences, user data, menus that
// depend on stored data, and the start of the catalog thread.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include "app/Application.h"
#include "app/CatalogFiles.h"
#include "app/ErrorLog.h"
#include "app/PagePaths.h"
#include "app/VellotrixUpdate.h"
#include "kit/ControlResources.h"
#include "kit/Timer.h"
#include "mymodels/UserDocument.h"
#include "mymodels/VXUserData.h"
#include "platform/Defaults.h"
#include "platform/Folders.h"
#include "shell/AlertDialogs.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/InterfaceMethods.h"
#include "shell/ModelIconPrefetch.h"
#include "store/AppServices.h"
#include "store/CacheLeftovers.h"
#include "store/CatalogCategories.h"
#include "store/CatalogCipher.h"
#include "store/CatalogLookups.h"
#include "store/EditionFlag.h"
#include "store/Preferences.h"
#include "store/PromptSaver.h"
#include "store/RememberedState.h"
#include "store/SaveLeftovers.h"
#include "store/VXError.h"
#include "store/plist.h"

namespace {

using platform::Folders;

// How long a change may wait before it is written; changes within it go out together.
constexpr std::chrono::seconds kPromptSaveInterval(2);

// Temporary files of saves that were killed before they could rename them, and of a run
// that was killed with them in the Caches folder.
void removeLeftovers() {
    store::RemoveSaveLeftovers(Folders::preferencesFile());
    store::RemoveSaveLeftovers(VXUserData::LocalMyModelsFile());
    store::RemoveSaveLeftovers(VXUserData::LocalAnnotationsFile());
    store::RemoveSaveLeftovers(Folders::applicationFolder(),
                               QStringLiteral("[0-9A-Fa-f]{32}-backup-models\\.db"));
    store::RemoveCacheLeftovers(Folders::applicationCaches());
}

bool readableAndWritable(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isWritable();
}

}  // namespace

void Application::InitializePlist() {
    InfoWindowMethods::CreateCatalogCipher();
    catalogFileReads_ = std::make_unique<app::CatalogFileReads>();
    // On Linux the preferences folder may not exist yet on a new account.
    QDir().mkpath(Folders::preferencesFolder());
    QDir().mkpath(Folders::applicationSupport());
    QDir().mkpath(Folders::applicationFolder());
    QDir().mkpath(Folders::caches());
    QDir().mkpath(Folders::applicationCaches());
    if (!foldersUsable()) {
        AlertDialogs::AWFileAlert();
        return;
    }
    if (removesLeftovers_) {
        removeLeftovers();
    }
    readPageTemplate();
    openPreferences();
    InterfaceMethods::SetAppAppearance(true);
    VXUserData::LoadUserData();
    if (!VellotrixUpdate::InitializeSparkle()) {
        return;
    }
    InfoWindowMethods::CheckVellotrixEdition();
    ensurePreferenceArrays();
    startReadinessTimer();
    LoadLabelMenu();
    InfoWindowMethods::ManageSearchRecent(QStringLiteral("Load"));
    InterfaceMethods::LoadSidebarImages();
    InfoWindowMethods::GetMachineID();
    InfoWindowMethods::ModelIconCache.clear();
    InfoWindowMethods::VXLoadAllCategories();
    listIconSide_ = InterfaceMethods::ModelIconSide();
    databaseThread_ = std::thread([this] {
        if (const auto failure = app::runGuarded([this] { CoreController(); })) {
            Event_UnhandledException(QStringLiteral("catalog thread: ") + *failure);
        }
        catalogRead_.tell(false);
    });
    searchCacheThread_ = std::thread([this] {
        if (const auto failure =
                app::runGuarded([this] { SearchController(catalogRead_.told()); })) {
            Event_UnhandledException(QStringLiteral("search thread: ") + *failure);
        }
    });
    if (!QFileInfo::exists(Folders::preferencesFile()) &&
        !platform::Defaults::writeBoolean(Folders::applicationId(),
                                          QStringLiteral("ShowProjectNames"), true)) {
        app::logError(QStringLiteral("could not create ") + Folders::preferencesFile());
    }
    startupCompleted_ = true;
    startPromptSaving();
    // The catalog threads are still reading: the interface thread is free meanwhile.
    QTimer::singleShot(0, this, [] { kit::PreloadControlResources(); });
}

// While the preferences file exists, as for the saves at quit.
void Application::startPromptSaving() {
    promptSaver_ = std::make_unique<store::PromptSaver>(kPromptSaveInterval);
    promptSaver_->watch([this] { return resources.get(); });
    promptSaver_->watch([this] { return prefs.get(); });
    promptSaver_->setPermission([] { return QFileInfo::exists(Folders::preferencesFile()); });
    promptSaver_->start();
}

bool Application::foldersUsable() const {
    return readableAndWritable(Folders::preferencesFolder()) &&
           readableAndWritable(Folders::applicationSupport()) &&
           readableAndWritable(Folders::applicationFolder());
}

void Application::readPageTemplate() {
    const QDir resourcesFolder(Folders::resources());
    const QString images = resourcesFolder.filePath(QStringLiteral("Images"));
    InfoWindowMethods::IWPathToImages =
        QFileInfo(images).isDir() ? QUrl::fromLocalFile(images).toString() : QString();
    const QString templatePath = resourcesFolder.filePath(QStringLiteral("modelTemplate.html"));
    InfoWindowMethods::IWMVTempFile.clear();
    if (!QFileInfo::exists(templatePath)) {
        return;
    }
    QFile templateFile(templatePath);
    if (!templateFile.open(QIODevice::ReadOnly)) {
        throw VXError(QStringLiteral("Could not read ") + templatePath);
    }
    InfoWindowMethods::IWMVTempFile = templatePath;
    compareTemplate = QString::fromUtf8(templateFile.readAll());
}

// An unreadable preferences file is set aside, never saved over; the run then starts
// with empty preferences, as on a first run.
void Application::openPreferences() {
    prefs = mymodels::openUserDocument(Folders::preferencesFile());
}

void Application::ensurePreferenceArrays() {
    plistDict* root = preferencesRoot();
    for (const char* key : {"ColorLabels", "OpenWindows", "History", "RecentSearches"}) {
        if (!root->Exists(QString::fromLatin1(key))) {
            root->AddArray(QString::fromLatin1(key));
        }
    }
}

void Application::startReadinessTimer() {
    MWTimer = std::make_unique<kit::Timer>(100, kit::Timer::Mode::Multiple);
    connect(MWTimer.get(), &kit::Timer::Action, this, &Application::MainWindowTimer_Action);
}
