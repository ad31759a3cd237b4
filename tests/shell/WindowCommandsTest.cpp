#include <gtest/gtest.h>

#include <memory>

#include "kit/Window.h"
#include "shell/WindowCommands.h"
#include "support/TestEnvironment.h"

namespace {

TEST(WindowCommandsTest, WithNoWindowOpenMinimizeAndZoomDoNothing) {
    kit::Window hidden;
    EXPECT_EQ(shell::frontmostWindow(), nullptr);
    EXPECT_FALSE(shell::minimizeFrontmostWindow());
    EXPECT_FALSE(shell::zoomFrontmostWindow());
    EXPECT_FALSE(hidden.isVisible());
}

TEST(WindowCommandsTest, ZoomTwiceReturnsTheFrontWindowToItsSize) {
    auto back = std::make_unique<kit::Window>();
    auto front = std::make_unique<kit::Window>();
    back->show();
    front->resize(300, 200);
    front->show();
    ASSERT_EQ(shell::frontmostWindow(), front.get());

    EXPECT_TRUE(shell::zoomFrontmostWindow());
    EXPECT_TRUE(test::waitUntil([&] { return front->isMaximized(); }));
    EXPECT_TRUE(shell::zoomFrontmostWindow());
    EXPECT_TRUE(test::waitUntil([&] { return !front->isMaximized(); }));
    EXPECT_FALSE(back->isMaximized());

    EXPECT_TRUE(shell::minimizeFrontmostWindow());
    EXPECT_TRUE(test::waitUntil([&] { return front->isMinimized(); }));
    EXPECT_FALSE(back->isMinimized());
}

}  // namespace
