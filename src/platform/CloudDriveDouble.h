#pragma once

#include "platform/CloudDrive.h"

namespace platform {

// A scripted iCloud Drive for tests: signed in or not, a container folder or none, and a
// count of the container requests. Install it with CloudDrive::setCurrentForTesting.
class CloudDriveDouble final : public CloudDrive {
  public:
    bool signedIn = false;
    std::optional<QString> container;
    mutable int containerRequests = 0;

    std::optional<QString> ubiquityIdentityToken() const override {
        return signedIn ? std::optional<QString>(QStringLiteral("test-account")) : std::nullopt;
    }

    std::optional<QString> ubiquityContainerFolder(const QString&) const override {
        ++containerRequests;
        return signedIn ? container : std::nullopt;
    }
};

}  // namespace platform
