#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "store/plist.h"

namespace mymodels {

// What the user-data store needs of the application object beyond its preferences
// document (appServices().prefs). A stand-in until the application core exists: the core
// fills it in before the start-up load and routes the alert to its alert boxes.
struct UserDataHost {
    // The annotations document (App.resources), set by the start-up load.
    std::unique_ptr<plist> resources;

    // Tells the user that a document could not be read and under which name it was set
    // aside; the program goes on with an empty document.
    std::function<void(const QString& file, const QString& setAsideAs)> alertUnreadableFile;

    // Opens the collection from iCloud Drive. Until the iCloud Drive store is connected
    // here, the start-up load opens the local collection in its place.
    std::function<void()> loadCloudUserData;
};

UserDataHost& userDataHost();

}  // namespace mymodels
