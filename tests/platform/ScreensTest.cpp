#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/Screens.h"

namespace {

using platform::Screen;
using platform::Screens;

TEST(ScreensTest, TheSystemsScreensComePrimaryFirst) {
    const std::vector<Screen> screens = Screens::attached();

    ASSERT_EQ(screens.size(), std::size_t(QGuiApplication::screens().size()));
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens[0].geometry, QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(screens[0].available, QGuiApplication::primaryScreen()->availableGeometry());
}

TEST(ScreensTest, AGivenListStandsInUntilItIsTakenAway) {
    const Screen retina{QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875), 2.0};
    Screens::setSource([retina] { return std::vector<Screen>{retina, retina}; });

    EXPECT_EQ(Screens::attached().size(), 2u);
    EXPECT_EQ(Screens::attached()[1].devicePixelRatio, 2.0);

    Screens::setSource({});
    EXPECT_EQ(Screens::attached().size(), std::size_t(QGuiApplication::screens().size()));
}

}  // namespace
