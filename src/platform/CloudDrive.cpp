#include "platform/CloudDrive.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Folders.h"

namespace platform {
namespace {

const CloudDrive*& installedDouble() {
    static const CloudDrive* drive = nullptr;
    return drive;
}

}  // namespace

const CloudDrive& CloudDrive::current() {
    static const FolderCloudDrive folderDrive;
    const CloudDrive* drive = installedDouble();
    return drive ? *drive : folderDrive;
}

void CloudDrive::setCurrentForTesting(const CloudDrive* drive) {
    installedDouble() = drive;
}

QString FolderCloudDrive::rootFolder() {
    const QString overridden = qEnvironmentVariable("VELLOTRIX_CLOUD_DRIVE");
    if (!overridden.isEmpty()) {
        return QDir::cleanPath(overridden);
    }
    return Folders::applicationSupport() + QStringLiteral("/CloudDrive");
}

QString FolderCloudDrive::defaultContainerIdentifier() {
    return QStringLiteral("iCloud.") + Folders::applicationId();
}

// The token stands for the signed-in account: the root folder it is kept in.
std::optional<QString> FolderCloudDrive::ubiquityIdentityToken() const {
    const QFileInfo root(rootFolder());
    if (!root.isDir()) {
        return std::nullopt;
    }
    return root.canonicalFilePath();
}

std::optional<QString> FolderCloudDrive::ubiquityContainerFolder(const QString& identifier) const {
    if (!ubiquityIdentityToken()) {
        return std::nullopt;
    }
    const QString container = identifier.isEmpty() ? defaultContainerIdentifier() : identifier;
    return rootFolder() + u'/' + container;
}

}  // namespace platform
