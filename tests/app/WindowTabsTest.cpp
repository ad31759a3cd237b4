#include <gtest/gtest.h>

#include <QPointer>
#include <QTabBar>
#include <QToolButton>

#include "app/AppCoreFixture.h"
#include "app/WindowKinds.h"
#include "app/WindowTabHost.h"
#include "app/macOSTabbing.h"
#include "app/macOSTabbingSupport.h"
#include "store/VXError.h"

namespace tabs_test {

// A window class of its own, so that the method it is given belongs to this test alone.
class TabbedWindow : public kit::Window {
    Q_OBJECT
};

}  // namespace tabs_test

namespace {

using tabs_test::TabbedWindow;
namespace support = macOSTabbingSupport;

const QString kNewWindowForTab = QString::fromLatin1(macOSTabbing::kNewWindowForTab);

int otherEntryCalls = 0;
void otherEntry(support::NativeObject, const QString&) {
    ++otherEntryCalls;
}

class WindowTabsTest : public test::AppCoreTest {
  protected:
    TabbedWindow* newWindow(const QString& title) {
        auto* window = new TabbedWindow;
        window->setWindowTitle(title);
        window->resize(400, 300);
        window->show();
        windows_.emplace_back(window);
        return window;
    }

    // Registers the window's new-tab handler: a new window as a tab next to the sender.
    void giveNewTabHandler(TabbedWindow* window) {
        macOSTabbing::addNewWindowForTabEvent(window, [this](kit::Window* sender) {
            ++newTabRequests_;
            macOSTabbing::addTabbedWindow(sender, newWindow("New"), macOSTabbing::NSWindowAbove);
        });
    }

    // A tab group of the two windows, showing the first.
    app::WindowTabHost* group(kit::Window* first, kit::Window* second) {
        macOSTabbing::addTabbedWindow(first, second, macOSTabbing::NSWindowAbove);
        app::WindowTabHost* host = app::WindowTabHost::of(first);
        host->setCurrentWidget(first);
        return host;
    }

    int newTabRequests_ = 0;
    std::vector<QPointer<kit::Window>> windows_;
};

TEST_F(WindowTabsTest, TheClassGetsItsMethodOnceAndEveryWindowItsEntry) {
    const qsizetype registeredBefore = support::registeredObjects().size();
    TabbedWindow* windows[] = {newWindow("A"), newWindow("B"), newWindow("C")};
    for (TabbedWindow* window : windows) {
        giveNewTabHandler(window);
    }
    TabbedWindow* later = newWindow("D");
    support::patchObjectEvent(later, kNewWindowForTab, &otherEntry, [](QWidget*) {});

    EXPECT_EQ(support::registeredObjects().size(), registeredBefore + 4);
    EXPECT_TRUE(support::registeredEvents().contains("tabs_test::TabbedWindow.newWindowForTab:"));
    EXPECT_TRUE(support::sendMessage(windows[1], kNewWindowForTab));
    EXPECT_TRUE(support::sendMessage(later, kNewWindowForTab));
    EXPECT_EQ(otherEntryCalls, 0) << "the method installed first stays";
    EXPECT_EQ(newTabRequests_, 1);
}

TEST_F(WindowTabsTest, TheNewTabButtonOpensOneWindowAsATabNextToItsWindow) {
    TabbedWindow* first = newWindow("First");
    giveNewTabHandler(first);
    app::WindowTabHost* host = group(first, newWindow("Second"));
    ASSERT_FALSE(host->newTabButton()->isHidden());

    host->newTabButton()->click();

    EXPECT_EQ(newTabRequests_, 1);
    ASSERT_EQ(host->count(), 3);
    EXPECT_EQ(host->widget(1)->windowTitle(), "New");
    EXPECT_EQ(host->currentIndex(), 1);
}

TEST_F(WindowTabsTest, AWindowOfTheClassThatNeverRegisteredGetsNoNewTab) {
    giveNewTabHandler(newWindow("Registered"));
    TabbedWindow* unregistered = newWindow("Unregistered");
    app::WindowTabHost* host = group(unregistered, newWindow("Other"));

    host->newTabButton()->click();

    EXPECT_EQ(newTabRequests_, 0);
    EXPECT_EQ(host->count(), 2);
}

TEST_F(WindowTabsTest, AClosedWindowsOldAddressGetsNoNewTab) {
    TabbedWindow* window = newWindow("Closing");
    giveNewTabHandler(window);
    const support::NativeObject address = support::nativeObjectOf(window);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    macOSTabbing::handleNewTabEvent(address, kNewWindowForTab);

    EXPECT_EQ(newTabRequests_, 0);
}

TEST_F(WindowTabsTest, WindowsWithoutTheMethodShowNoNewTabButton) {
    app::WindowTabHost* host =
        group(openWindow("Plain", app::kModelWindowMarker), openWindow("Plain 2"));

    EXPECT_TRUE(host->newTabButton()->isHidden());
}

TEST_F(WindowTabsTest, AddingATabKeepsTheWindowsSizeAndPlace) {
    TabbedWindow* window = newWindow("Sized");
    window->resize(520, 340);
    window->move(120, 90);

    macOSTabbing::addTabbedWindow(window, newWindow("Added"), macOSTabbing::NSWindowAbove);

    app::WindowTabHost* host = app::WindowTabHost::of(window);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(window->size(), QSize(520, 340));
    EXPECT_EQ(host->currentWidget()->size(), QSize(520, 340));
    EXPECT_EQ(host->pos(), QPoint(120, 90));
}

TEST_F(WindowTabsTest, TheHostShowsTheCurrentTabsTitleAndFollowsRenames) {
    TabbedWindow* first = newWindow("First");
    TabbedWindow* second = newWindow("Second");
    app::WindowTabHost* host = group(first, second);

    EXPECT_EQ(host->windowTitle(), "First");
    first->setWindowTitle("Renamed");
    EXPECT_EQ(host->windowTitle(), "Renamed");
    EXPECT_EQ(host->tabText(host->indexOf(first)), "Renamed");
    host->setCurrentWidget(second);
    EXPECT_EQ(host->windowTitle(), "Second");
}

TEST_F(WindowTabsTest, ClosingTheTabsTakesTheHostAway) {
    TabbedWindow* first = newWindow("First");
    TabbedWindow* second = newWindow("Second");
    QPointer<app::WindowTabHost> host = group(first, second);

    second->close();
    EXPECT_EQ(host->count(), 1);
    host->tabCloseRequested(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(host.isNull());
}

TEST_F(WindowTabsTest, AWindowThatForbidsTabsIsNeverTabbed) {
    kit::Window* main = openWindow("Vellotrix");
    app().DisableTabs(main);

    macOSTabbing::addTabbedWindow(main, newWindow("Model"), macOSTabbing::NSWindowAbove);

    EXPECT_EQ(app::WindowTabHost::of(main), nullptr);
}

TEST_F(WindowTabsTest, OnlyWindowsAndControlsCanBePatched) {
    try {
        support::patchObjectEvent(nullptr, kNewWindowForTab, &otherEntry, [](QWidget*) {});
        FAIL() << "no error raised";
    } catch (const VXError& error) {
        EXPECT_EQ(error.message(), "Object type is not supported.");
    }
}

}  // namespace

#include "WindowTabsTest.moc"
