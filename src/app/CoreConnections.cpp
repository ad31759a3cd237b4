#include "app/CoreConnections.h"

#include "app/Application.h"
#include "app/ShellServices.h"
#include "app/WindowSeams.h"
#include "kit/Window.h"
#include "mymodels/VXUserData.h"
#include "shell/AlertDialogs.h"
#include "shell/AppearanceNotifier.h"
#include "shell/MenuBar.h"
#include "store/AppServices.h"

namespace app {
namespace {

void hideTemplate(const char* arrayName) {
    if (MenuItem* item = App().menuBar().findMember(QString::fromLatin1(arrayName), 0)) {
        item->setVisible(false);
    }
}

}  // namespace

void ConnectCatalogServices() {
    AppServices& services = appServices();
    services.OpenInfoWindow = [](const QString& title, const QString& category, qint64 index) {
        App().OpenInfoWindow(title, category, index);
    };
    services.CurrentDisplayRetina = [](QWidget* window) {
        return App().CurrentDisplayRetina(window);
    };
}

void ConnectMenuBar() {
    ShellServices& shell = shellServices();
    shell.installMenuBar = [] {
        kit::Window::setMenuBarFactory(
            [](QWidget* window) { return App().menuBar().createMenuBar(window); });
        App()._ApplicationAddMenuHandlers();
    };
    shell.hideMenuTemplates = [] {
        hideTemplate("windowsmenu");
        hideTemplate("ColorLabelMenu");
    };
    shell.LoadLabelMenu = [] { App().LoadLabelMenu(); };
    shell.SaveLabelMenu = [] { App().SaveLabelMenu(); };
}

void ConnectAlertAnswers() {
    AlertDialogs::Actions& actions = AlertDialogs::actions();
    actions.setMyModelCancelCloseAction = [](int action) {
        App().MyModelCancelCloseAction = action;
    };
    actions.pendingDeletionCount = []() -> std::optional<int> {
        if (!VXUserData::DeleteSelectedUUIDs) {
            return std::nullopt;
        }
        return int(VXUserData::DeleteSelectedUUIDs->count());
    };
    actions.showPreferences = [] { callSeam(windowSeams().Preferences); };
}

void ConnectAppearanceChange() {
    QObject::connect(&InterfaceMethods::Notifications(), &AppearanceNotifier::AppearanceChanged,
                     &App(), &Application::Event_AppearanceChanged);
}

}  // namespace app
