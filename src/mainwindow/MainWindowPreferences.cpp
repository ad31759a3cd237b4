#include "mainwindow/MainWindowPreferences.h"

#include "store/AppServices.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace mainwindow {

plistDict* PreferencesRoot() {
    plist* prefs = appServices().prefs;
    return prefs == nullptr ? nullptr : prefs->root();
}

plistDict* MainWindowLocation() {
    plistDict* root = PreferencesRoot();
    if (root == nullptr) {
        return nullptr;
    }
    plistDict* locations = root->child(QStringLiteral("WindowLocations"));
    return locations == nullptr ? nullptr : locations->child(QStringLiteral("MainWindow"));
}

QString LastList() {
    plistDict* location = MainWindowLocation();
    return location == nullptr ? QString()
                               : location->GetString(QStringLiteral("LastList"), kCategoriesList);
}

}  // namespace mainwindow
