#include <QNetworkInterface>

#include "platform/SystemInfo.h"

namespace platform {
namespace {

bool isActive(const QNetworkInterface& interface) {
    const auto flags = interface.flags();
    return flags.testFlag(QNetworkInterface::IsUp) &&
           flags.testFlag(QNetworkInterface::IsRunning) &&
           !flags.testFlag(QNetworkInterface::IsLoopBack);
}

}  // namespace

// The first wired interface in the system's order counts as the primary one.
QString SystemInfo::primaryEthernetAddress() {
    if (const Answers* answers = answersForTesting()) {
        return answers->ethernetAddress;
    }
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (interface.type() == QNetworkInterface::Ethernet &&
            !interface.hardwareAddress().isEmpty()) {
            return interface.hardwareAddress().toLower();
        }
    }
    return {};
}

// The first IPv4 address of an active interface other than the loopback.
std::optional<QString> SystemInfo::currentIPv4Address() {
    if (const Answers* answers = answersForTesting()) {
        return answers->ipv4Address;
    }
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!isActive(interface)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                return entry.ip().toString();
            }
        }
    }
    return std::nullopt;
}

}  // namespace platform
