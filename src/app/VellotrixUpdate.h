#pragma once

#include <memory>

#include "app/VXSUUpdater.h"

namespace VellotrixUpdate {

// The application's updater; none until start-up has made it.
inline std::unique_ptr<VXSUUpdater> VXUpdate;

// Loads the update machinery and makes the updater, with the feed address, version and
// signing key of this build and the machinery's own scheduled checks off. When the machinery cannot
// be loaded it shows the missing-files alert, whose button quits, and answers false.
bool InitializeSparkle();

}  // namespace VellotrixUpdate
