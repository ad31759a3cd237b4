#pragma once

#include <QString>

class plist;

// The preferences and documents the model list reads, through the getters that store a
// missing key's default. Without open preferences, reads give their defaults.
namespace mainwindow {

QString PreferenceString(const QString& key, const QString& defaultValue);
qint64 PreferenceInteger(const QString& key, qint64 defaultValue);
bool PreferenceBoolean(const QString& key, bool defaultValue);
void SetPreferenceInteger(const QString& key, qint64 value);

// ModelIconPreviewSize, "Large" unless set.
QString IconPreviewSize();
// SortDirection, 1 unless set.
qint64 SortDirection();

// The user's annotations (App.resources), or none before they are loaded.
plist* Annotations();

}  // namespace mainwindow
