#include "app/Application.h"

#include <QEvent>

#include "app/CatalogFiles.h"
#include "app/ErrorLog.h"
#include "app/ProductName.h"
#include "kit/Timer.h"
#include "mymodels/UserDataHost.h"
#include "platform/Folders.h"
#include "platform/SystemInfo.h"
#include "shell/AlertDialogs.h"
#include "shell/MenuBar.h"
#include "store/AppServices.h"
#include "store/Preferences.h"
#include "store/PromptSaver.h"
#include "store/SearchTexts.h"
#include "store/plist.h"

namespace {

void clearSharedDocuments() {
    AppServices& services = appServices();
    services.database = nullptr;
    services.search = nullptr;
    services.searchTexts = nullptr;
    services.history = nullptr;
    services.DatabaseReady = false;
    store::preferences().open(nullptr);
}

}  // namespace

Application& App() {
    return *static_cast<Application*>(QCoreApplication::instance());
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv),
      resources(mymodels::userDataHost().resources),
      prefs(store::preferences()),
      DatabaseReady(appServices().DatabaseReady),
      RunningOnThisMac(appServices().RunningOnThisMac),
      GlobalUseRetinaGraphics(appServices().GlobalUseRetinaGraphics) {
    setApplicationName(QString::fromLatin1(app::kProductName));
    setDesktopFileName(platform::Folders::applicationId());
    clearSharedDocuments();
    // An alert during start-up (a document set aside) is the only window until the main
    // window shows: answering it must not end the run (ShowMainWindow turns this back on).
    setQuitOnLastWindowClosed(false);
    connect(this, &QCoreApplication::aboutToQuit, this, &Application::Event_Close);
}

Application::~Application() {
    JoinLoaderThreads();
    MWTimer.reset();
    clearSharedDocuments();
    resources.reset();
    // The handlers call this object: a bar that outlives it must not keep them.
    if (handlersBar_) {
        handlersBar_->applicationHandlers().clear();
    }
}

void Application::Event_Open() {
    const auto failure = app::runGuarded([this] {
        HideMenuTemplates();
        if (!platform::SystemInfo::osVersionAtLeast(11)) {
            AlertDialogs::AWMinimumRequirements();
            return;
        }
        InitializePlist();
    });
    if (failure) {
        app::logError(QStringLiteral("start-up failed: ") + *failure);
        exit(0);
    }
}

bool Application::Event_CancelClose() const {
    return false;
}

bool Application::Event_UnhandledException(const QString& message) {
    app::logError(message);
    return true;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = true;
    const auto failure = app::runGuarded([&] { handled = QApplication::notify(receiver, event); });
    if (failure) {
        return Event_UnhandledException(*failure);
    }
    return handled;
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::Quit && Event_CancelClose()) {
        event->ignore();
        return true;
    }
    return QApplication::event(event);
}
