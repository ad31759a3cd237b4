#include "mainwindow/ConnectMainWindow.h"

#include "app/Application.h"
#include "app/MainWindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowSeams.h"
#include "mainwindow/ModelListFilling.h"
#include "shell/AlertDialogs.h"
#include "shell/InterfaceMethods.h"

namespace mainwindow {

void ConnectToApplication() {
    app::MainWindowAccessor = [] { return MainWindow::Instance(); };
    mainWindowSeams().IsSearchAvailable = [] { return App().IsSearchAvailable.load(); };
    ConnectModelListFilling();
    AlertDialogs::actions().deletePendingMyModels = [] {
        MainWindow::Instance()->RemoveMyModelEntry(true);
    };

    // Until the application's appearance-change handler is in place, the main window's
    // border colours follow the appearance here.
    InterfaceMethods::AppearanceRowColors();
    QObject::connect(&InterfaceMethods::Notifications(), &AppearanceNotifier::AppearanceChanged,
                     qApp, [] {
                         InterfaceMethods::AppearanceRowColors();
                         if (MainWindow* window = MainWindow::ExistingInstance()) {
                             window->update();
                         }
                     });
}

}  // namespace mainwindow
