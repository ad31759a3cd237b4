#include <QMetaObject>

#include "app/AppleEvent.h"
#include "app/Application.h"
#include "app/CoreConnections.h"
#include "app/ShellServices.h"
#include "app/SingleInstance.h"
#include "app/WindowSeams.h"
#include "kit/HTMLView.h"
#include "mainwindow/ConnectMainWindow.h"
#include "mainwindow/FSGradientListbox.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowSeams.h"
#include "mainwindow/ModelList.h"
#include "modelwindow/ConnectModelWindow.h"

namespace {

// What the main window asks of the application core, and which of its lists the
// application core redraws when the appearance changes.
void connectMainWindowAndApplicationCore() {
    mainwindow::MainWindowSeams& seams = mainwindow::mainWindowSeams();
    seams.CheckScript = [] { App().CheckScript(); };
    seams.CheckWindowLocation = [](const QString& key, const QString& field, qint64 fallback) {
        return App().CheckWindowLocation(key, field, fallback);
    };
    seams.CheckWindowDimensions = [](const QString& key, const QString& field, qint64 fallback,
                                     qint64 maximum) {
        return App().CheckWindowDimensions(key, field, fallback, maximum);
    };
    seams.DisableTabs = [](QWidget* window) { App().DisableTabs(window); };
    seams.CurrentDisplayRetina = [](QWidget* window) { App().CurrentDisplayRetina(window); };
    app::WindowSeams& windows = app::windowSeams();
    windows.MainWindow_mlist = []() -> QWidget* {
        MainWindow* window = MainWindow::ExistingInstance();
        return window != nullptr ? window->mlist : nullptr;
    };
    windows.MainWindow_clist = []() -> QWidget* {
        MainWindow* window = MainWindow::ExistingInstance();
        return window != nullptr ? window->clist : nullptr;
    };
}

}  // namespace

int main(int argc, char* argv[]) {
    kit::HTMLView::registerLinkScheme("vltx");
    Application application(argc, argv);
    const QStringList request = Application::arguments().mid(1);
    if (app::SingleInstance::forwardToRunningInstance(request)) {
        return 0;
    }
    app::SingleInstance instance;
    instance.listen();
    QObject::connect(&instance, &app::SingleInstance::requestReceived, &app::DeliverAppleEvents);
    app::ConnectCatalogServices();
    app::ConnectMenuBar();
    app::ConnectAppearanceChange();
    app::ConnectAlertAnswers();
    app::callShell(app::shellServices().installMenuBar);
    mainwindow::ConnectToApplication();
    connectMainWindowAndApplicationCore();
    modelwindow::ConnectToApplication();
    QMetaObject::invokeMethod(&application, &Application::Event_Open, Qt::QueuedConnection);
    if (!request.isEmpty()) {
        QMetaObject::invokeMethod(
            &application, [request] { app::DeliverAppleEvents(request); }, Qt::QueuedConnection);
    }
    return Application::exec();
}
