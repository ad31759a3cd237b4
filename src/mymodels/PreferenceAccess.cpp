#include "mymodels/PreferenceAccess.h"

#include "store/AppServices.h"
#include "store/plist.h"

namespace mymodels {
namespace {

plistDict* root() {
    plist* prefs = appServices().prefs;
    return prefs != nullptr ? prefs->root() : nullptr;
}

}  // namespace

bool preferenceBoolean(const QString& key, bool defaultValue) {
    plistDict* prefs = root();
    return prefs != nullptr ? prefs->GetBoolean(key, defaultValue) : defaultValue;
}

void setPreferenceBoolean(const QString& key, bool value) {
    if (plistDict* prefs = root()) {
        prefs->SetBoolean(key, value);
    }
}

QString preferenceString(const QString& key, const QString& defaultValue) {
    plistDict* prefs = root();
    return prefs != nullptr ? prefs->GetString(key, defaultValue) : defaultValue;
}

void setPreferenceString(const QString& key, const QString& value) {
    if (plistDict* prefs = root()) {
        prefs->SetString(key, value);
    }
}

}  // namespace mymodels
