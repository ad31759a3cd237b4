#include "app/ShellServices.h"

#include <QFileInfo>

#include "kit/Prompts.h"
#include "shell/AlertDialogs.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/InterfaceMethods.h"

namespace app {
namespace {

void unreadableFileAlert(const QString& file, const QString& setAsideAs) {
    kit::Alert alert;
    alert.icon = kit::AlertIcon::Caution;
    alert.message = QStringLiteral("“%1” could not be read.").arg(QFileInfo(file).fileName());
    alert.explanation = QStringLiteral("It was set aside as “%1”. Vellotrix goes on without it.")
                            .arg(QFileInfo(setAsideAs).fileName());
    kit::Prompts::current().alert(alert);
}

ShellServices makeShellServices() {
    ShellServices services;
    services.SetAppAppearance = InterfaceMethods::SetAppAppearance;
    services.LoadSidebarImages = InterfaceMethods::LoadSidebarImages;
    services.createModelIconCache = [] { InfoWindowMethods::ModelIconCache.clear(); };
    services.AWFileAlert = AlertDialogs::AWFileAlert;
    services.AWMinimumRequirements = AlertDialogs::AWMinimumRequirements;
    services.alertUnreadableFile = unreadableFileAlert;
    return services;
}

}  // namespace

ShellServices& shellServices() {
    static ShellServices services = makeShellServices();
    return services;
}

}  // namespace app
