#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <memory>

#include "kit/Window.h"
#include "support/TestEnvironment.h"

namespace {

TEST(Window, KeepsItsMarkerColourWithoutPaintingIt) {
    kit::Window window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const QColor background = window.palette().color(QPalette::Window);

    window.setMarkerColor(QColor(254, 254, 255));

    EXPECT_EQ(window.markerColor(), QColor(254, 254, 255));
    EXPECT_EQ(window.palette().color(QPalette::Window), background);
    EXPECT_FALSE(window.autoFillBackground());
}

TEST(Window, StaysWithinItsMinimumAndMaximumSize) {
    kit::Window window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.setMinimumSize(500, 400);
    window.setMaximumSize(1500, 1500);

    window.resize(100, 100);
    EXPECT_EQ(window.size(), QSize(500, 400));
    window.resize(2000, 1600);
    EXPECT_EQ(window.size(), QSize(1500, 1500));
}

TEST(Window, PlacesItsContentAreaAndReportsMoves) {
    kit::Window window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(300, 200);
    window.show();
    QSignalSpy moved(&window, &kit::Window::Moved);

    window.moveContentTo(120, 150);

    EXPECT_EQ(window.contentLeft(), 120);
    EXPECT_EQ(window.contentTop(), 150);
    EXPECT_TRUE(test::waitUntil([&] { return moved.count() > 0; }));
}

TEST(Window, ClosingDeletesTheWindowUnlessTheCancelHandlerRefuses) {
    QPointer<kit::Window> window = new kit::Window;
    bool refuse = true;
    window->onCancelClose([&] { return refuse; });
    QSignalSpy closed(window.data(), &kit::Window::Close);
    window->show();

    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(closed.count(), 0);

    refuse = false;
    EXPECT_TRUE(window->close());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(test::waitUntil([&] { return window.isNull(); }));
}

}  // namespace
