#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "BuildSettings.h"

namespace platform {
namespace {

QString homeFolder() {
    return QDir::homePath();
}

// An XDG base folder: the variable when it holds an absolute path, else its default.
QString xdgFolder(const char* variable, const QString& defaultBelowHome) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) {
        return QDir::cleanPath(value);
    }
    return QDir::cleanPath(homeFolder() + '/' + defaultBelowHome);
}

}  // namespace

QString Folders::applicationId() {
    return QString::fromUtf8(build_settings::kApplicationId);
}

QString Folders::preferencesFolder() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

QString Folders::preferencesFile() {
    return preferencesFolder() + '/' + applicationId() + ".plist";
}

QString Folders::applicationSupport() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

QString Folders::applicationFolder() {
    return applicationSupport() + '/' + applicationId();
}

QString Folders::caches() {
    return xdgFolder("XDG_CACHE_HOME", ".cache");
}

QString Folders::applicationCaches() {
    return caches() + '/' + applicationId();
}

QString Folders::desktop() {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return location.isEmpty() ? homeFolder() : location;
}

QString Folders::resources() {
    const QString overridden = qEnvironmentVariable("VELLOTRIX_RESOURCES");
    if (!overridden.isEmpty()) {
        return QDir::cleanPath(overridden);
    }
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources");
}

}  // namespace platform
