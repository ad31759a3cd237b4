#pragma once

#include <QString>

// The preferences that the user-data store reads and writes. A read of a missing key stores
// the default and gives it; while no preferences are open, reads give their default and
// writes do nothing.
namespace mymodels {

bool preferenceBoolean(const QString& key, bool defaultValue);
void setPreferenceBoolean(const QString& key, bool value);
QString preferenceString(const QString& key, const QString& defaultValue);
void setPreferenceString(const QString& key, const QString& value);

}  // namespace mymodels
