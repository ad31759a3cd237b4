#include "app/Application.h"

#include <QEvent>

#include "app/ErrorLog.h"
#include "app/ProductName.h"
#include "app/ShellServices.h"
#include "kit/Timer.h"
#include "kit/Window.h"
#include "kit/WindowList.h"
#include "mymodels/UserDataHost.h"
#include "platform/Folders.h"
#include "platform/SystemInfo.h"
#include "shell/ShellPreferences.h"
#include "store/AppServices.h"
#include "store/plist.h"

namespace {

std::vector<OpenWindowState> openWindowStates() {
    std::vector<OpenWindowState> states;
    for (const kit::Window* window : kit::WindowList::windows()) {
        states.push_back({window->windowTitle(), window->contentGeometry(),
                          window->markerColor().rgb() & 0xFFFFFFu});
    }
    return states;
}

void clearSharedDocuments() {
    AppServices& services = appServices();
    services.database = nullptr;
    services.search = nullptr;
    services.history = nullptr;
    services.prefs = nullptr;
    services.DatabaseReady = false;
    shell::setPreferencesDocument(nullptr);
}

}  // namespace

Application& App() {
    return *static_cast<Application*>(QCoreApplication::instance());
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv),
      resources(mymodels::userDataHost().resources),
      DatabaseReady(appServices().DatabaseReady),
      RunningOnThisMac(appServices().RunningOnThisMac),
      GlobalUseRetinaGraphics(appServices().GlobalUseRetinaGraphics) {
    setApplicationName(QString::fromLatin1(app::kProductName));
    setDesktopFileName(platform::Folders::applicationId());
    clearSharedDocuments();
    appServices().OpenWindows = openWindowStates;
    mymodels::userDataHost().alertUnreadableFile = [](const QString& file,
                                                      const QString& setAsideAs) {
        app::callShell(app::shellServices().alertUnreadableFile, file, setAsideAs);
    };
    connect(this, &QCoreApplication::aboutToQuit, this, &Application::Event_Close);
}

Application::~Application() {
    JoinLoaderThreads();
    MWTimer.reset();
    delete mainWindow_.data();
    clearSharedDocuments();
    appServices().OpenWindows = nullptr;
    resources.reset();
}

void Application::Event_Open() {
    const auto failure = app::runGuarded([this] {
        app::callShell(app::shellServices().hideMenuTemplates);
        if (!platform::SystemInfo::osVersionAtLeast(11)) {
            app::callShell(app::shellServices().AWMinimumRequirements);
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
