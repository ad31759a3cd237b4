#include "shell/ShellPreferences.h"

#include "store/plist.h"

namespace shell {
namespace {

plist*& installed() {
    static plist* preferences = nullptr;
    return preferences;
}

}  // namespace

void setPreferencesDocument(plist* preferences) {
    installed() = preferences;
}

plist* preferencesDocument() {
    return installed();
}

QString preferenceString(const QString& key, const QString& defaultValue) {
    if (installed() == nullptr) {
        return defaultValue;
    }
    return installed()->root()->GetString(key, defaultValue);
}

void setPreferenceBoolean(const QString& key, bool value) {
    if (installed() != nullptr) {
        installed()->root()->SetBoolean(key, value);
    }
}

}  // namespace shell
