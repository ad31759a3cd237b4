#pragma once

#include <QString>

namespace platform {

// The desktop-wide settings that macOS keeps for every program and that Vellotrix keeps
// itself here, in the preferences file of the domain ".GlobalPreferences"
// (<preferences folder>/.GlobalPreferences.plist): AppleWindowTabbingMode ("always",
// "fullscreen" or "manual"; missing means manual) and NSQuitAlwaysKeepsWindows.
class GlobalDefaults {
  public:
    static QString domain();

    // What the system's preferences tool answers when asked for the key: the value as
    // text (a Boolean as "1" or "0"), or a message containing "does not exist" when the
    // file or the key is missing or the file cannot be read.
    static QString read(const QString& key);
};

}  // namespace platform
