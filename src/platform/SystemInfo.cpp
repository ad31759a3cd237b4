#include "platform/SystemInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

const QVersionNumber kDefaultOsVersion(15, 0);

std::optional<SystemInfo::Answers>& testAnswers() {
    static std::optional<SystemInfo::Answers> answers;
    return answers;
}

QString readDmiField(const QString& name) {
    QFile file("/sys/class/dmi/id/" + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).trimmed();
}

}  // namespace

QVersionNumber SystemInfo::osVersion() {
    const QString overridden = qEnvironmentVariable("VELLOTRIX_OS_VERSION");
    if (overridden.isEmpty()) {
        return kDefaultOsVersion;
    }
    const QVersionNumber parsed = QVersionNumber::fromString(overridden);
    return parsed.isNull() ? kDefaultOsVersion : parsed;
}

bool SystemInfo::osVersionAtLeast(int major, int minor) {
    return osVersion() >= QVersionNumber(major, minor);
}

bool SystemInfo::looksLikeModelIdentifier(const QString& text) {
    static const QRegularExpression shape("^[A-Za-z]+[0-9]+,[0-9]+$");
    return shape.match(text).hasMatch();
}

QString SystemInfo::modelIdentifier() {
    if (qEnvironmentVariableIsSet("VELLOTRIX_MODEL_IDENTIFIER")) {
        return qEnvironmentVariable("VELLOTRIX_MODEL_IDENTIFIER").trimmed();
    }
    const QString product = readDmiField("product_name");
    return looksLikeModelIdentifier(product) ? product : QString();
}

QString SystemInfo::serialNumber() {
    if (const Answers* answers = answersForTesting()) {
        return answers->serialNumber;
    }
    return readDmiField("product_serial");
}

QString SystemInfo::hostName() {
    if (const Answers* answers = answersForTesting()) {
        return answers->hostName;
    }
    return QSysInfo::machineHostName();
}

QString SystemInfo::userName() {
    if (const Answers* answers = answersForTesting()) {
        return answers->userName;
    }
    const QString fromEnvironment = qEnvironmentVariable("USER");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

void SystemInfo::setAnswersForTesting(std::optional<Answers> answers) {
    testAnswers() = std::move(answers);
}

const SystemInfo::Answers* SystemInfo::answersForTesting() {
    return testAnswers() ? &*testAnswers() : nullptr;
}

}  // namespace platform
