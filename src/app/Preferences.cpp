// The application's typed access to the top-level preferences, through the one handle.
#include "store/Preferences.h"
#include "app/Application.h"
#include "store/VXError.h"

plistDict* Application::preferencesRoot() const {
    plistDict* root = store::preferences().root();
    if (root == nullptr) {
        throw VXError(QStringLiteral("The preferences are not open"));
    }
    return root;
}

QString Application::PreferencesGetString(const QString& key, const QString& defaultValue) {
    return store::preferences().string(key, defaultValue);
}

void Application::PreferencesSetString(const QString& key, const QString& value) {
    store::preferences().setString(key, value);
}

qint64 Application::PreferencesGetInteger(const QString& key, qint64 defaultValue) {
    return store::preferences().integer(key, defaultValue);
}

void Application::PreferencesSetInteger(const QString& key, qint64 value) {
    store::preferences().setInteger(key, value);
}

bool Application::PreferencesGetBoolean(const QString& key, bool defaultValue) {
    return store::preferences().boolean(key, defaultValue);
}

void Application::PreferencesSetBoolean(const QString& key, bool value) {
    store::preferences().setBoolean(key, value);
}
