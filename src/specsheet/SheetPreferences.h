#pragma once

#include <QString>

namespace specsheet {

// A top-level preference as text; a missing key is stored with the default. Without an
// open preferences document the default is returned.
QString PreferenceString(const QString& key, const QString& defaultValue);

}  // namespace specsheet
