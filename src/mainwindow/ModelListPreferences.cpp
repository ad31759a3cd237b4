#include "mainwindow/ModelListPreferences.h"

#include "mainwindow/MainWindowPreferences.h"
#include "mymodels/UserDataHost.h"
#include "store/plistDict.h"

namespace mainwindow {

QString PreferenceString(const QString& key, const QString& defaultValue) {
    plistDict* root = PreferencesRoot();
    return root == nullptr ? defaultValue : root->GetString(key, defaultValue);
}

qint64 PreferenceInteger(const QString& key, qint64 defaultValue) {
    plistDict* root = PreferencesRoot();
    return root == nullptr ? defaultValue : root->GetInteger(key, defaultValue);
}

bool PreferenceBoolean(const QString& key, bool defaultValue) {
    plistDict* root = PreferencesRoot();
    return root == nullptr ? defaultValue : root->GetBoolean(key, defaultValue);
}

void SetPreferenceInteger(const QString& key, qint64 value) {
    if (plistDict* root = PreferencesRoot()) {
        root->SetInteger(key, value);
    }
}

QString IconPreviewSize() {
    return PreferenceString(QStringLiteral("ModelIconPreviewSize"), QStringLiteral("Large"));
}

qint64 SortDirection() {
    return PreferenceInteger(QStringLiteral("SortDirection"), 1);
}

plist* Annotations() {
    return mymodels::userDataHost().resources.get();
}

}  // namespace mainwindow
