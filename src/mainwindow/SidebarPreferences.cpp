#include "mainwindow/SidebarPreferences.h"

#include "mainwindow/MainWindowPreferences.h"
#include "store/Preferences.h"
#include "store/plistDict.h"

namespace sidebar {
bool GroupExpanded(const QString& groupText, bool defaultValue) {
    plistDict* groups = store::preferences().child(QStringLiteral("Groups"));
    return groups == nullptr ? defaultValue : groups->GetBoolean(groupText, defaultValue);
}

void SetGroupExpanded(const QString& groupText, bool expanded) {
    if (plistDict* groups = store::preferences().child(QStringLiteral("Groups"))) {
        groups->SetBoolean(groupText, expanded);
    }
}

bool CategoryShown(const QString& categoryKey) {
    plistDict* views = store::preferences().child(QStringLiteral("CategoryViews"));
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
