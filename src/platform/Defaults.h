#pragma once

#include <QString>

namespace platform {

// Writes settings into the preferences file of a domain, in process: the file is
// <preferences folder>/<domain>.plist, as the system's preferences tool names it.
class Defaults {
  public:
    static QString fileOf(const QString& domain);

    // Stores the Boolean under the key at the root of the domain's file, creating the
    // file when it is missing. A file that exists but holds no property-list dictionary
    // is left untouched. Returns whether the file now holds the value.
    static bool writeBoolean(const QString& domain, const QString& key, bool value);
};

}  // namespace platform
