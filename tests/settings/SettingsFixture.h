#pragma once

#include <gtest/gtest.h>

#include "kit/ScriptedPrompts.h"
#include "platform/CloudDriveDouble.h"
#include "settings/Preferences.h"

class plistDict;

namespace test {

// Preferences of the test's own in App(), the Color Label menu built, a scripted iCloud
// Drive (signed out unless a test signs in) and every window closed at the end.
class SettingsTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new, empty preferences document in place of the one in use.
    void freshPreferences();
    plistDict* prefsRoot() const;
    Preferences* openSettings();
    static void closeAllWindows();

    platform::CloudDriveDouble cloud_;
    kit::ScriptedPrompts prompts_;
};

}  // namespace test
