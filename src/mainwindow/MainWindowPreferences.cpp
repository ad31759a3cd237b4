#include "mainwindow/MainWindowPreferences.h"

#include "store/Preferences.h"
#include "store/plistDict.h"

namespace mainwindow {

plistDict* MainWindowLocation() {
    plistDict* locations = store::preferences().child(QStringLiteral("WindowLocations"));
    return locations == nullptr ? nullptr : locations->child(QStringLiteral("MainWindow"));
}

QString LastList() {
    plistDict* location = MainWindowLocation();
    return location == nullptr ? QString()
                               : location->GetString(QStringLiteral("LastList"), kCategoriesList);
}

}  // namespace mainwindow
