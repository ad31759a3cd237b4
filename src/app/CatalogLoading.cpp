// Loading the catalog and history on one thread and the search index on another, and
// showing the main window once the catalog is accepted and the index is loaded.
#include "BuildSettings.h"
#include "app/Application.h"
#include "app/CatalogFiles.h"
#include "app/ErrorLog.h"
#include "app/ProductName.h"
#include "kit/Timer.h"
#include "kit/Window.h"
#include "kit/WindowList.h"
#include "seams/Seams.h"
#include "shell/ModelIconPrefetch.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/LineDecipher.h"
#include "store/SearchTexts.h"
#include "store/plist.h"

namespace {

using app::CatalogFile;

bool carriesThisBuildsIdentity(plist& catalog) {
    plistDict* root = catalog.root();
    const QString key = QStringLiteral("DatabaseCheck");
    const QString identity = root->Exists(key) ? root->GetString(key) : QString();
    return identity.compare(QString::fromUtf8(build_settings::kCatalogIdentity),
                            Qt::CaseInsensitive) == 0;
}

// The list icon names of every catalog model, read before the catalog is handed over.
QStringList listIconNames(const plist& catalog) {
    QStringList names;
    for (const QString& category : InfoWindowMethods::VXGlobalCategoryList) {
        const plistDict* records = catalog.root()->FindChild(category);
        for (qint64 i = 0; records != nullptr && i < records->count(); ++i) {
            if (const plistDict* record = records->FindChild(QString::number(i))) {
                names.append(record->ReadText(QStringLiteral("AppleFileIcon")));
            }
        }
    }
    return names;
}

}  // namespace

void Application::CoreController() {
    CatalogFile file = catalogFileReads_->takeCatalog();
    if (!file.document) {
        app::logError(file.failure);
        return;
    }
    std::unique_ptr<plist> catalog = std::move(file.document);
    if (std::unique_ptr<plist> texts = catalogFileReads_->takeHistory()) {
        history = std::move(texts);
        appServices().history = history.get();
    }
    const bool accepted = carriesThisBuildsIdentity(*catalog);
    const QStringList iconNames = listIconNames(*catalog);
    database = std::move(catalog);
    appServices().database = database.get();
    if (accepted) {
        DatabaseReady.store(true, std::memory_order_release);
    } else {
        app::logError(file.path + QStringLiteral(" is not the catalog of this build: its "
                                                 "DatabaseCheck does not match"));
    }
    catalogRead_.tell(true);
    InterfaceMethods::modelIconPrefetch().decode(iconNames, listIconSide_);
}

void Application::SearchController(const std::shared_future<bool>& catalogRead) {
    CatalogFile file = catalogFileReads_->takeSearchCache();
    std::unique_ptr<store::SearchTexts> texts =
        file.document ? std::make_unique<store::SearchTexts>(*file.document) : nullptr;
    if (!catalogRead.get()) {
        return;
    }
    if (!file.document) {
        app::logError(file.failure);
        return;
    }
    searchTexts = std::move(texts);
    appServices().searchTexts = searchTexts.get();
    search = std::move(file.document);
    appServices().search = search.get();
    IsSearchAvailable.store(true, std::memory_order_release);
    if (DatabaseReady.load(std::memory_order_acquire)) {
        QMetaObject::invokeMethod(this, &Application::CatalogArrived, Qt::QueuedConnection);
    }
}

void Application::JoinLoaderThreads() {
    if (databaseThread_.joinable()) {
        databaseThread_.join();
    }
    if (searchCacheThread_.joinable()) {
        searchCacheThread_.join();
    }
}

void Application::MainWindowTimer_Action() {
    if (DatabaseReady.load(std::memory_order_acquire) &&
        IsSearchAvailable.load(std::memory_order_acquire)) {
        MWTimer->setMode(kit::Timer::Mode::Off);
        ShowMainWindow();
    }
}

void Application::PrepareMainWindow() {
    if (MWTimer && MWTimer->mode() != kit::Timer::Mode::Off) {
        seams::registry().MainWindow();
    }
}

void Application::CatalogArrived() {
    PrepareMainWindow();
    MainWindowTimer_Action();
}

void Application::ShowMainWindow() {
    QWidget* window = seams::registry().MainWindow();
    ShowCompositeWindow(window);
    if (window != nullptr) {
        setQuitOnLastWindowClosed(true);
    }
    if (mainWindowShownWork_ && window != nullptr && !mainWindowShownWorker_) {
        mainWindowShownWorker_ = mainWindowShownWork_(*window);
    }
}

void Application::ShowCompositeWindow(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    window->show();
    window->setVisible(true);
    window->raise();
    window->activateWindow();
}

bool Application::CheckIfMainWindowIsOpen() const {
    const QString title = QString::fromLatin1(app::kProductName);
    for (const kit::Window* window : kit::WindowList::windows()) {
        if (window->windowTitle().compare(title, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}
