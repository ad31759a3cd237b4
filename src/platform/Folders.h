#pragma once

#include <QString>

namespace platform {

// Where the program's files live on Linux, named after the application identifier.
class Folders {
  public:
    static QString applicationId();

    static QString preferencesFolder();   // $XDG_CONFIG_HOME
    static QString preferencesFile();     // <preferences folder>/<app id>.plist
    static QString applicationSupport();  // $XDG_DATA_HOME
    static QString applicationFolder();   // <application support>/<app id>
    static QString caches();              // $XDG_CACHE_HOME
    static QString applicationCaches();   // <caches>/<app id>
    static QString desktop();
    static QString resources();  // $VELLOTRIX_RESOURCES or <exe dir>/../Resources
};

}  // namespace platform
