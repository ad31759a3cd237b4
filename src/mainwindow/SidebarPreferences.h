#pragma once

#include <QString>

// The preferences the sidebar reads and writes. Reads store their default when the key is
// missing; with no preferences open, reads give the default and writes do nothing.
namespace sidebar {

bool PreferenceBoolean(const QString& key, bool defaultValue);
void SetPreferenceBoolean(const QString& key, bool value);
qint64 PreferenceInteger(const QString& key, qint64 defaultValue);
QString PreferenceString(const QString& key, const QString& defaultValue);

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
