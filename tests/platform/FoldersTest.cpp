#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "support/TestEnvironment.h"

using platform::Folders;

TEST(Folders, FollowTheXdgFoldersOfTheTemporaryHome) {
    const QString home = test::TestEnvironment::home();
    EXPECT_EQ(Folders::preferencesFile(), home + "/.config/org.vellotrix.Vellotrix.plist");
    EXPECT_EQ(Folders::applicationFolder(), home + "/.local/share/org.vellotrix.Vellotrix");
    EXPECT_EQ(Folders::applicationCaches(), home + "/.cache/org.vellotrix.Vellotrix");
}

TEST(Folders, FallBackBelowHomeWhenXdgVariablesAreUnsetOrRelative) {
    const QString home = test::TestEnvironment::home();
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", "relative/path");
    qunsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(Folders::preferencesFolder(), home + "/.config");
    EXPECT_EQ(Folders::applicationSupport(), home + "/.local/share");
    EXPECT_EQ(Folders::caches(), home + "/.cache");
}

TEST(Folders, ResourcesComeFromTheOverrideOrBesideTheExecutable) {
    qputenv("VELLOTRIX_RESOURCES", "/opt/somewhere/Resources/");
    EXPECT_EQ(Folders::resources(), "/opt/somewhere/Resources");

    qunsetenv("VELLOTRIX_RESOURCES");
    EXPECT_TRUE(Folders::resources().endsWith("/Resources"));
    EXPECT_FALSE(Folders::resources().contains("/bin/"));
}
