#pragma once

#include <QString>

// The nested preferences the sidebar reads and writes. Reads store their default when the
// key is missing; with no preferences open, reads give the default and writes do nothing.
namespace sidebar {

// "Groups" / group text.
bool GroupExpanded(const QString& groupText, bool defaultValue);
void SetGroupExpanded(const QString& groupText, bool expanded);
// "CategoryViews" / catalog key, default shown.
bool CategoryShown(const QString& categoryKey);

// "WindowLocations" / "MainWindow" values.
qint64 RememberedPosition(const QString& positionKey);
void RememberSelection(const QString& listName, const QString& positionKey, int row);

inline const QString kLastSelection = QStringLiteral("LastSelection");
inline const QString kLastSelectionMM = QStringLiteral("LastSelectionMM");

}  // namespace sidebar
