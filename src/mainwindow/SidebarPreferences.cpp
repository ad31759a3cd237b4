#include "mainwindow/SidebarPreferences.h"

#include "mainwindow/MainWindowPreferences.h"
#include "store/plistDict.h"

namespace sidebar {
namespace {

plistDict* rootChild(const QString& key) {
    plistDict* root = mainwindow::PreferencesRoot();
    return root == nullptr ? nullptr : root->child(key);
}

}  // namespace

bool PreferenceBoolean(const QString& key, bool defaultValue) {
    plistDict* root = mainwindow::PreferencesRoot();
    return root == nullptr ? defaultValue : root->GetBoolean(key, defaultValue);
}

void SetPreferenceBoolean(const QString& key, bool value) {
    if (plistDict* root = mainwindow::PreferencesRoot()) {
        root->SetBoolean(key, value);
    }
}

qint64 PreferenceInteger(const QString& key, qint64 defaultValue) {
    plistDict* root = mainwindow::PreferencesRoot();
    return root == nullptr ? defaultValue : root->GetInteger(key, defaultValue);
}

QString PreferenceString(const QString& key, const QString& defaultValue) {
    plistDict* root = mainwindow::PreferencesRoot();
    return root == nullptr ? defaultValue : root->GetString(key, defaultValue);
}

bool GroupExpanded(const QString& groupText, bool defaultValue) {
    plistDict* groups = rootChild(QStringLiteral("Groups"));
    return groups == nullptr ? defaultValue : groups->GetBoolean(groupText, defaultValue);
}

void SetGroupExpanded(const QString& groupText, bool expanded) {
    if (plistDict* groups = rootChild(QStringLiteral("Groups"))) {
        groups->SetBoolean(groupText, expanded);
    }
}

bool CategoryShown(const QString& categoryKey) {
    plistDict* views = rootChild(QStringLiteral("CategoryViews"));
    return views == nullptr || views->GetBoolean(categoryKey, true);
}

qint64 RememberedPosition(const QString& positionKey) {
    plistDict* location = mainwindow::MainWindowLocation();
    return location == nullptr ? 0 : location->GetInteger(positionKey, 0);
}

void RememberSelection(const QString& listName, const QString& positionKey, int row) {
    if (plistDict* location = mainwindow::MainWindowLocation()) {
        location->SetString(QStringLiteral("LastList"), listName);
        location->SetInteger(positionKey, row);
    }
}

}  // namespace sidebar
