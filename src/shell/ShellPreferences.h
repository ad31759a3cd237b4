#pragma once

#include <QString>

class plist;

namespace shell {

// The preferences document the program runs with (App.prefs). The application core
// installs it once it is open; until then reads give their defaults and writes do nothing.
void setPreferencesDocument(plist* preferences);
plist* preferencesDocument();

// Typed access to the document's root, as the application's accessors have it: a missing
// key is stored with the default.
QString preferenceString(const QString& key, const QString& defaultValue);
void setPreferenceBoolean(const QString& key, bool value);

}  // namespace shell
