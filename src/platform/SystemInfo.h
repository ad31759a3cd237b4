#pragma once

#include <QString>
#include <QVersionNumber>
#include <optional>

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

    // The network addresses, defined with the desktop services (SystemNetwork.cpp): the
    // primary Ethernet address ("aa:bb:cc:dd:ee:ff", empty when there is none) and the
    // current IPv4 address (none when the computer has none).
    static QString primaryEthernetAddress();
    static std::optional<QString> currentIPv4Address();

    // What tests make the computer answer for its serial number, user, host name and
    // addresses; none restores the system's answers.
    struct Answers {
        QString serialNumber;
        QString userName;
        QString hostName;
        QString ethernetAddress;
        std::optional<QString> ipv4Address;
    };
    static void setAnswersForTesting(std::optional<Answers> answers);
    static const Answers* answersForTesting();
};

}  // namespace platform
