#include "mymodels/VXCloud.h"

#include "platform/CloudDrive.h"

namespace VXCloud {

bool iCloudAvailable() {
    return platform::CloudDrive::current().ubiquityIdentityToken().has_value();
}

}  // namespace VXCloud
