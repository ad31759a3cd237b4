#pragma once

#include <QString>
#include <QVersionNumber>

namespace platform {

// What the program asks of the system it runs on. The macOS version is emulated so
// that the version-dependent looks can be chosen and tested on Linux.
class SystemInfo {
  public:
    static QVersionNumber osVersion();  // $VELLOTRIX_OS_VERSION, default 15.0
    static bool osVersionAtLeast(int major, int minor = 0);

    static QString modelIdentifier();  // "MacBookPro18,3" or empty
    static QString serialNumber();
    static QString hostName();
    static QString userName();
    // The keyboard's state; defined with the desktop services (OptionKey.cpp).
    static bool optionKeyDown();

    static bool looksLikeModelIdentifier(const QString& text);
};

}  // namespace platform
