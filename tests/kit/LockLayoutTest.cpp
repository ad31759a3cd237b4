#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "kit/PagePanel.h"
#include "kit/Window.h"
#include "support/TestEnvironment.h"

using kit::Lock;
using kit::Locks;

namespace {

std::unique_ptr<kit::Window> shownWindow(int width, int height) {
    auto window = std::make_unique<kit::Window>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(width, height);
    window->show();
    return window;
}

QRect windowRectOf(const QWidget* control, const QWidget* window) {
    return QRect(control->mapTo(window, QPoint()), control->size());
}

struct LockCase {
    const char* name;
    Locks locks;
    QRect expected;  // after growing the window by 100 x 50
};

class LockResize : public testing::TestWithParam<LockCase> {};

TEST_P(LockResize, KeepsTheLockedEdgesDistances) {
    const auto window = shownWindow(400, 300);
    auto* control = new QLabel(window.get());
    window->place(control, QRect(50, 40, 100, 60), GetParam().locks);

    window->resize(500, 350);

    EXPECT_EQ(control->geometry(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LockResize,
    testing::Values(LockCase{"none", Lock::None, QRect(50, 40, 100, 60)},
                    LockCase{"leftTop", Lock::Left | Lock::Top, QRect(50, 40, 100, 60)},
                    LockCase{"right", Locks(Lock::Right), QRect(150, 40, 100, 60)},
                    LockCase{"bottom", Locks(Lock::Bottom), QRect(50, 90, 100, 60)},
                    LockCase{"rightBottom", Lock::Right | Lock::Bottom, QRect(150, 90, 100, 60)},
                    LockCase{"leftRight", Lock::Left | Lock::Right, QRect(50, 40, 200, 60)},
                    LockCase{"topBottom", Lock::Top | Lock::Bottom, QRect(50, 40, 100, 110)},
                    LockCase{"all", kit::LockAll, QRect(50, 40, 200, 110)}),
    [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST(LockLayout, ControlsInsideOtherControlsUseWindowCoordinates) {
    const auto window = shownWindow(703, 515);
    auto* panel = new kit::PagePanel(2, window.get());
    window->place(panel, QRect(220, 95, 484, 388), kit::LockAll);
    auto* message = new QLabel(panel->page(1));
    window->place(message, QRect(287, 246, 350, 120), Lock::Top | Lock::Right);
    auto* list = new QLabel(panel->page(0));
    window->place(list, QRect(220, 95, 484, 388), kit::LockAll);

    EXPECT_EQ(message->geometry(), QRect(67, 151, 350, 120));
    EXPECT_EQ(windowRectOf(list, window.get()), QRect(220, 95, 484, 388));

    window->resize(803, 615);
    panel->setCurrentIndex(1);

    EXPECT_EQ(panel->geometry(), QRect(220, 95, 584, 488));
    EXPECT_EQ(windowRectOf(message, window.get()), QRect(387, 246, 350, 120));
    EXPECT_EQ(window->lockLayout().windowRect(message), QRect(387, 246, 350, 120));
}

TEST(LockLayout, ControlsOutsideTheWindowStayOutside) {
    const auto window = shownWindow(703, 515);
    auto* hidden = new QLabel(window.get());
    window->place(hidden, QRect(-52, 341, 20, 20), Lock::Left | Lock::Bottom);

    window->resize(1000, 800);

    EXPECT_EQ(hidden->geometry(), QRect(-52, 626, 20, 20));
}

TEST(LockLayout, AControlMovedByCodeKeepsItsNewPlaceThroughResizes) {
    const auto window = shownWindow(400, 300);
    auto* control = new QLabel(window.get());
    window->place(control, QRect(0, 0, 220, 300), Lock::Left | Lock::Top | Lock::Bottom);

    control->setGeometry(0, 0, 230, 300);
    window->resize(400, 400);

    EXPECT_EQ(control->geometry(), QRect(0, 0, 230, 400));
}

TEST(LockLayout, ShrinkingBelowAControlsSizeAndGrowingBackRestoresIt) {
    const auto window = shownWindow(300, 300);
    auto* control = new QLabel(window.get());
    window->place(control, QRect(10, 10, 100, 100), kit::LockAll);

    window->resize(100, 100);
    EXPECT_EQ(control->size(), QSize(0, 0));

    window->resize(300, 300);
    EXPECT_EQ(control->geometry(), QRect(10, 10, 100, 100));
}

TEST(LockLayout, AHiddenWindowResizedBeforeControlsArePlacedCountsFromItsNewSize) {
    kit::Window window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(400, 300);
    auto* control = new QLabel(&window);
    window.place(control, QRect(300, 10, 50, 20), Locks(Lock::Right));
    window.resize(500, 300);

    window.show();

    EXPECT_EQ(control->geometry(), QRect(400, 10, 50, 20));
}

}  // namespace
