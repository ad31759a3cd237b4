#pragma once

namespace VXCloud {

// True while an iCloud account is signed in; asked anew at every call.
bool iCloudAvailable();

}  // namespace VXCloud
