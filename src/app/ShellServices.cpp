#include "app/ShellServices.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "kit/Prompts.h"

namespace app {
namespace {

// A stop alert whose only button, "Quit", ends the program.
void quittingAlert(const QString& message, const QString& explanation) {
    kit::Alert alert;
    alert.icon = kit::AlertIcon::Stop;
    alert.message = message;
    alert.explanation = explanation;
    alert.actionCaption = QStringLiteral("Quit");
    kit::Prompts::current().alert(alert);
    QCoreApplication::exit(0);
}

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
    services.AWFileAlert = [] {
        quittingAlert(QStringLiteral("Vellotrix is missing some required files."),
                      QStringLiteral("Please replace any files you may have moved or reinstall "
                                     "Vellotrix."));
    };
    services.AWMinimumRequirements = [] {
        quittingAlert(QStringLiteral("Vellotrix requires macOS 11 Big Sur or later."),
                      QStringLiteral("Please upgrade your system software."));
    };
    services.alertUnreadableFile = unreadableFileAlert;
    return services;
}

}  // namespace

ShellServices& shellServices() {
    static ShellServices services = makeShellServices();
    return services;
}

}  // namespace app
