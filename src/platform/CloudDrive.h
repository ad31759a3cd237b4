#pragma once

#include <QString>
#include <optional>

namespace platform {

// iCloud Drive as the program asks for it: whether an account is signed in (the identity
// token) and where the application's container folder is. The program uses current();
// tests install a double with setCurrentForTesting.
class CloudDrive {
  public:
    virtual ~CloudDrive() = default;

    // Present while an account is signed in; nothing otherwise. Asked anew at every call.
    virtual std::optional<QString> ubiquityIdentityToken() const = 0;

    // The container's folder (an empty identifier: the application's own container), or
    // nothing when no account is signed in. Whether the folder exists is not tested.
    virtual std::optional<QString> ubiquityContainerFolder(const QString& identifier) const = 0;

    static const CloudDrive& current();
    // Installs a double (not owned); nullptr restores the folder-backed drive.
    static void setCurrentForTesting(const CloudDrive* drive);
};

// The drive on Linux: a root folder ($VELLOTRIX_CLOUD_DRIVE, else CloudDrive in the XDG
// data folder) that is "signed in" while it exists and holds one folder per container.
// Pointed at a synced folder, it shares the collection between computers.
class FolderCloudDrive final : public CloudDrive {
  public:
    static QString rootFolder();
    static QString defaultContainerIdentifier();  // "iCloud." and the application id

    std::optional<QString> ubiquityIdentityToken() const override;
    std::optional<QString> ubiquityContainerFolder(const QString& identifier) const override;
};

}  // namespace platform
