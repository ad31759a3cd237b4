#pragma once

#include <QString>

class plistDict;

namespace mainwindow {

// WindowLocations / MainWindow, walked from the root (missing dictionaries are created),
// or none while no preferences are open.
plistDict* MainWindowLocation();
// LastList read with its default "Categories".
QString LastList();

inline const QString kCategoriesList = QStringLiteral("Categories");
inline const QString kMyModelsList = QStringLiteral("My Models");

}  // namespace mainwindow
