// Typed access to the top-level preferences.
#include "app/Application.h"
#include "store/VXError.h"
#include "store/plist.h"

plistDict* Application::preferencesRoot() const {
    if (!prefs) {
        throw VXError(QStringLiteral("The preferences are not open"));
    }
    return prefs->root();
}

QString Application::PreferencesGetString(const QString& key, const QString& defaultValue) {
    return preferencesRoot()->GetString(key, defaultValue);
}

void Application::PreferencesSetString(const QString& key, const QString& value) {
    preferencesRoot()->SetString(key, value);
}

qint64 Application::PreferencesGetInteger(const QString& key, qint64 defaultValue) {
    return preferencesRoot()->GetInteger(key, defaultValue);
}

void Application::PreferencesSetInteger(const QString& key, qint64 value) {
    preferencesRoot()->SetInteger(key, value);
}

bool Application::PreferencesGetBoolean(const QString& key, bool defaultValue) {
    return preferencesRoot()->GetBoolean(key, defaultValue);
}

void Application::PreferencesSetBoolean(const QString& key, bool value) {
    preferencesRoot()->SetBoolean(key, value);
}
