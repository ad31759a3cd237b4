#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "kit/DatePicker.h"
#include "kit/ScreenFit.h"
#include "kit/ScrollingPage.h"
#include "kit/Toolbar.h"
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

// A burst of moves and resizes is reported once, after it; a hidden window reports none.
TEST(Window, ReportsItsFrameOnceWhenItHasSettled) {
    kit::Window window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(300, 200);
    window.show();
    QSignalSpy settled(&window, &kit::Window::FrameSettled);
    QTest::qWait(1000);  // past whatever the showing moved
    settled.clear();

    for (int step = 1; step <= 5; ++step) {
        window.moveContentTo(100 + step, 120);
        window.resizeContent(300 + step, 200);
    }
    ASSERT_TRUE(test::waitUntil([&] { return settled.count() > 0; }));
    QTest::qWait(1000);
    EXPECT_EQ(settled.count(), 1);

    window.hide();
    window.moveContentTo(160, 170);
    QTest::qWait(1000);
    EXPECT_EQ(settled.count(), 1);
}

TEST(ScreenFit, FramesMoveAndShrinkIntoTheAreaButNotBelowTheirMinimum) {
    const QRect area(0, 30, 1920, 1170);
    const struct {
        const char* name;
        QRect frame;
        QSize minimum;
        QRect fitted;
    } cases[] = {
        {"inside stays", {100, 100, 800, 600}, {0, 0}, {100, 100, 800, 600}},
        {"off the right moves left", {1500, 100, 800, 600}, {0, 0}, {1120, 100, 800, 600}},
        {"above the area moves down", {100, 0, 800, 600}, {0, 0}, {100, 30, 800, 600}},
        {"too tall shrinks", {300, 262, 1500, 1238}, {0, 0}, {300, 30, 1500, 1170}},
        {"too wide shrinks", {-50, 100, 2500, 600}, {0, 0}, {0, 100, 1920, 600}},
        {"the minimum holds", {300, 262, 1500, 1238}, {500, 1300}, {300, 30, 1500, 1300}},
    };
    for (const auto& fit : cases) {
        EXPECT_EQ(kit::fitFrameInto(fit.frame, area, fit.minimum), fit.fitted) << fit.name;
    }
}

TEST(ScreenFit, AScrollingFrameMakesRoomForTheScrollBarsItNeeds) {
    const QRect area(0, 0, 1000, 600);
    const int bar = 15;
    const QSize none(0, 0);
    const struct {
        const char* name;
        QRect frame;
        QSize minimum;
        QRect fitted;
    } cases[] = {
        {"inside stays", {100, 100, 500, 400}, none, {100, 100, 500, 400}},
        {"off the bottom moves up", {100, 300, 500, 400}, none, {100, 200, 500, 400}},
        {"too tall shrinks and widens", {100, 50, 515, 657}, none, {100, 0, 530, 600}},
        {"too wide shrinks and heightens", {0, 100, 1200, 300}, none, {0, 100, 1000, 315}},
        {"too tall with no room to widen", {0, 0, 1000, 700}, none, {0, 0, 1000, 600}},
        {"too wide with no room to heighten", {0, 0, 1200, 590}, none, {0, 0, 1000, 600}},
        {"the room around a page's view holds",
         {100, 50, 515, 900},
         {515, 650},
         {100, 0, 530, 650}},
    };
    for (const auto& fit : cases) {
        EXPECT_EQ(kit::fitScrollingFrameInto(fit.frame, area, bar, fit.minimum), fit.fitted)
            << fit.name;
    }
}

TEST(ScreenFit, ANewFrameCascadesFromTheFramesItWouldHide) {
    const QRect area(0, 0, 960, 600);
    const QSize minimum(600, 400);
    const int step = 22;
    const QList<QRect> two = {{100, 0, 650, 600}, {122, 22, 650, 578}};
    const struct {
        const char* name;
        QRect frame;
        QList<QRect> taken;
        QRect cascaded;
    } cases[] = {
        {"nothing taken stays", {100, 0, 650, 600}, {}, {100, 0, 650, 600}},
        {"a frame elsewhere stays", {100, 0, 650, 600}, {{400, 0, 650, 600}}, {100, 0, 650, 600}},
        {"a step below the first, shrunk to the area",
         {100, 0, 650, 600},
         {two.first()},
         {122, 22, 650, 578}},
        {"past every frame it would hide", {100, 0, 650, 600}, two, {144, 44, 650, 556}},
        {"a corner near a taken one steps from it",
         {105, 4, 600, 450},
         {{100, 0, 650, 600}},
         {122, 22, 600, 450}},
        {"a frame it covers whole steps from it",
         {102, 32, 850, 560},
         {{150, 32, 650, 560}},
         {172, 54, 788, 546}},
        {"a frame that hides most of one steps from it",
         {52, 3, 850, 500},
         {{100, 0, 650, 500}},
         {122, 22, 838, 500}},
        {"a frame already cascaded past two stays", {144, 44, 650, 556}, two, {144, 44, 650, 556}},
        {"narrowed at the right edge",
         {300, 0, 650, 400},
         {{300, 0, 650, 400}},
         {322, 22, 638, 400}},
        {"held at the bottom edge, it steps right",
         {100, 190, 650, 410},
         {{100, 190, 650, 410}},
         {122, 200, 650, 400}},
        {"held at the right edge, it steps down",
         {360, 0, 600, 500},
         {{360, 0, 600, 500}},
         {360, 22, 600, 500}},
        {"held at both edges, it stays",
         {360, 200, 600, 400},
         {{360, 200, 600, 400}},
         {360, 200, 600, 400}},
    };
    for (const auto& cascade : cases) {
        EXPECT_EQ(kit::cascadeFrameInto(cascade.frame, cascade.taken, area, minimum, step),
                  cascade.cascaded)
            << cascade.name;
    }
}

// A window of fixed size whose page holds a field at its top and one at its bottom.
class ScrollingPageTest : public testing::Test {
  protected:
    void SetUp() override {
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        available = QGuiApplication::primaryScreen()->availableGeometry();
    }

    void build(const QSize& pageSize) {
        auto* page = new QWidget;
        page->resize(pageSize);
        top = new QLineEdit(page);
        top->setGeometry(20, 20, 200, 22);
        menu = new QComboBox(page);
        menu->addItems({QStringLiteral("One"), QStringLiteral("Two")});
        menu->setGeometry(20, 60, 200, 22);
        bottom = new QLineEdit(page);
        bottom->setGeometry(20, pageSize.height() - 42, 200, 22);
        window.resizeContent(pageSize.width(), pageSize.height());
        window.setContentSizeLimits(pageSize, pageSize);
        window.setScrollingPage(page);
        window.moveContentTo(available.left() + 100, available.top() + 100);
    }

    bool shownInView(const QWidget* field) const {
        const QWidget* view = window.scrollingPage()->viewport();
        const QRect inView(field->mapTo(view, QPoint(0, 0)), field->size());
        return view->rect().contains(inView);
    }

    kit::Window window;
    QRect available;
    QLineEdit* top = nullptr;
    QComboBox* menu = nullptr;
    QLineEdit* bottom = nullptr;
};

TEST_F(ScrollingPageTest, WhereTheScreenHasRoomThePageFillsTheWindowWithoutScrollBars) {
    build({400, 300});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(window.contentSize(), QSize(400, 300));
    EXPECT_EQ(window.scrollingPage()->viewport()->size(), QSize(400, 300));
    EXPECT_FALSE(window.scrollingPage()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(window.scrollingPage()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the size stays fixed";
}

TEST_F(ScrollingPageTest, OnAShortScreenTheWindowFitsAndTheFocusScrollsToTheBottomField) {
    build({400, available.height() + 200});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EXPECT_TRUE(available.contains(window.frameGeometry()));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the size stays fixed";
    EXPECT_TRUE(window.scrollingPage()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(window.scrollingPage()->horizontalScrollBar()->isVisible())
        << "the window widened for the bar";
    EXPECT_FALSE(shownInView(bottom));

    bottom->setFocus();
    EXPECT_TRUE(test::waitUntil([&] { return shownInView(bottom); }));
    QTest::keyClick(bottom, Qt::Key_Tab);
    EXPECT_TRUE(top->hasFocus());
    EXPECT_TRUE(test::waitUntil([&] { return shownInView(top); }));
}

TEST_F(ScrollingPageTest, TheWheelOverAMenuOrADateFieldScrollsThePageNotTheValue) {
    build({400, available.height() + 200});
    auto* date = new kit::DatePicker(window.scrollingPage()->widget());
    date->setGeometry(20, 100, 150, 22);
    date->setDate(QDate(2026, 6, 1));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QScrollBar* bar = window.scrollingPage()->verticalScrollBar();
    // As under the pointer: the date field's text part takes the wheel first.
    const auto turnWheel = [date](QWidget* control) {
        QWidget* under = control == date ? date->findChild<QLineEdit*>() : control;
        const QPointF inside(5, 5);
        QWheelEvent wheel(inside, under->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &wheel);
    };

    for (const bool focused : {false, true}) {
        for (QWidget* control : {static_cast<QWidget*>(menu), static_cast<QWidget*>(date)}) {
            SCOPED_TRACE(std::string(control->metaObject()->className()) +
                         (focused ? " focused" : ""));
            if (focused) {
                control->setFocus();
            }
            bar->setValue(0);
            turnWheel(control);
            EXPECT_GT(bar->value(), 0);
            EXPECT_EQ(menu->currentIndex(), 0);
            EXPECT_EQ(date->date(), QDate(2026, 6, 1));
        }
    }
}

TEST_F(ScrollingPageTest, AGrowingPageKeepsTheWindowOnTheScreenAndItsButtonAtThePageBottom) {
    build({400, 300});
    auto* button = new QPushButton(QStringLiteral("OK"), window.scrollingPage()->widget());
    window.place(button, QRect(300, 258, 80, 22), kit::Locks(kit::Lock::Left) | kit::Lock::Bottom);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QScrollBar* bar = window.scrollingPage()->verticalScrollBar();

    const int tall = available.height() + 200;
    window.resizePage({400, tall});
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    EXPECT_EQ(button->y(), tall - 42);
    EXPECT_TRUE(test::waitUntil([&] { return bar->isVisible(); }));

    window.resizePage({400, 330});
    EXPECT_EQ(window.contentSize(), QSize(400, 330));
    EXPECT_EQ(button->y(), 288);
    EXPECT_TRUE(test::waitUntil([&] { return !bar->isVisible(); }));
}

// A page in a band across the window: on a short screen only its view shrinks, and the
// controls above and below it stay in view.
TEST_F(ScrollingPageTest, APageInPartOfTheWindowScrollsThereAndTheRestStaysInView) {
    const kit::Locks topLeft = kit::Locks(kit::Lock::Left) | kit::Lock::Top;
    window.resizeContent(400, 300);
    window.setContentSizeLimits({400, 300}, {400, 300});
    top = new QLineEdit(&window);
    window.place(top, QRect(20, 20, 200, 22), topLeft);
    auto* page = new QWidget;
    window.setScrollingPage(page, QRect(0, 60, 400, 180));
    bottom = new QLineEdit(page);
    window.place(bottom, QRect(20, 200, 200, 22), topLeft);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    window.place(button, QRect(300, 258, 80, 22), kit::Locks(kit::Lock::Left) | kit::Lock::Bottom);
    window.moveContentTo(available.left() + 100, available.top() + 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(bottom->geometry(), QRect(20, 140, 200, 22)) << "placed on the page";

    window.resizePage({400, available.height() + 200});
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    EXPECT_EQ(top->pos(), QPoint(20, 20));
    EXPECT_EQ(button->geometry().bottom(), window.height() - 21);
    EXPECT_TRUE(
        test::waitUntil([&] { return window.scrollingPage()->verticalScrollBar()->isVisible(); }));

    window.resizePage({400, 200});
    EXPECT_EQ(window.contentSize(), QSize(400, 320));
    EXPECT_EQ(button->y(), 278);
    EXPECT_EQ(window.scrollingPage()->geometry(), QRect(0, 60, 400, 200));
}

TEST(Window, AWindowLargerThanItsScreenOpensFittedToIt) {
    kit::Window window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(available.left() + 300, available.top() + 200, available.width() + 400,
                       available.height() + 300);

    window.show();

    EXPECT_TRUE(available.contains(window.geometry())) << window.geometry().width();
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

// Windows made while it lives show a menu bar with one menu.
class MenuBandTest : public testing::Test {
  protected:
    void SetUp() override {
        kit::Window::setMenuBarFactory([](QWidget* window) {
            auto* bar = new QMenuBar(window);
            bar->setNativeMenuBar(false);
            bar->addMenu(QStringLiteral("File"));
            return bar;
        });
    }
    void TearDown() override { kit::Window::setMenuBarFactory({}); }

    // A window whose content area is 400 x 300.
    static std::unique_ptr<kit::Window> newWindow() {
        auto window = std::make_unique<kit::Window>();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->resizeContent(400, 300);
        return window;
    }
    static int band(const kit::Window& window) { return window.menuBar()->height(); }
};

TEST_F(MenuBandTest, TheBandLiesAboveTheContentAreaWhichKeepsItsCoordinates) {
    const auto window = newWindow();
    auto* control = new QLabel(window.get());
    window->place(control, QRect(10, 0, 100, 40), kit::Lock::Left);
    window->show();

    ASSERT_NE(window->menuBar(), nullptr);
    ASSERT_GT(band(*window), 0);
    EXPECT_EQ(window->menuBar()->geometry(), QRect(0, 0, 400, band(*window)));
    EXPECT_EQ(window->size(), QSize(400, 300 + band(*window)));
    EXPECT_EQ(window->contentSize(), QSize(400, 300));
    EXPECT_EQ(control->geometry(), QRect(10, band(*window), 100, 40));
    EXPECT_EQ(window->lockLayout().windowRect(control), QRect(10, 0, 100, 40));

    window->moveContentTo(120, 150);
    EXPECT_EQ(window->contentTop(), 150);
    EXPECT_EQ(window->geometry().top(), 150 - band(*window));
    EXPECT_EQ(window->contentGeometry(), QRect(120, 150, 400, 300));
}

TEST_F(MenuBandTest, SizeLimitsAndLocksApplyToTheContentArea) {
    const auto window = newWindow();
    window->setContentSizeLimits({300, 200}, {800, 600});
    auto* control = new QLabel(window.get());
    window->place(control, QRect(0, 250, 400, 50),
                  kit::Locks(kit::Lock::Left) | kit::Lock::Right | kit::Lock::Bottom);
    window->show();

    EXPECT_EQ(window->contentMaximumSize(), QSize(800, 600));
    window->resizeContent(100, 100);
    EXPECT_EQ(window->contentSize(), QSize(300, 200));
    window->resizeContent(2000, 2000);
    EXPECT_EQ(window->contentSize(), QSize(800, 600));
    EXPECT_EQ(window->lockLayout().windowRect(control), QRect(0, 550, 800, 50));
    EXPECT_EQ(control->geometry().bottom(), window->height() - 1);
}

TEST_F(MenuBandTest, ATallerMenuBarGrowsTheWindowNotTheContent) {
    const auto window = newWindow();
    auto* control = new QLabel(window.get());
    window->place(control, QRect(10, 20, 100, 40), kit::Lock::Left);
    window->show();
    const int before = band(*window);

    QFont large = window->font();
    large.setPointSize(large.pointSize() * 3);
    window->setFont(large);

    EXPECT_GT(band(*window), before);
    EXPECT_EQ(window->contentSize(), QSize(400, 300));
    EXPECT_EQ(control->geometry(), QRect(10, 20 + band(*window), 100, 40));
}

TEST_F(MenuBandTest, AToolbarSitsAtTheTopOfTheContentArea) {
    const auto window = newWindow();
    auto* toolbar = new kit::Toolbar(QStringLiteral("Main"));
    toolbar->attachTo(window.get());
    window->show();

    EXPECT_EQ(toolbar->geometry().top(), band(*window));
    EXPECT_EQ(toolbar->width(), 400);
}

TEST_F(MenuBandTest, AToolbarInTheBandLiesBelowTheMenuBarAndAboveTheContent) {
    const auto window = newWindow();
    auto* control = new QLabel(window.get());
    window->place(control, QRect(10, 0, 100, 40), kit::Lock::Left);
    auto* toolbar = new QWidget;
    toolbar->setFixedHeight(38);
    window->setToolbar(toolbar);
    window->show();

    EXPECT_EQ(toolbar->parentWidget(), window.get());
    EXPECT_EQ(toolbar->geometry(), QRect(0, band(*window), 400, 38));
    EXPECT_EQ(window->contentSize(), QSize(400, 300));
    EXPECT_EQ(control->geometry(), QRect(10, band(*window) + 38, 100, 40));
    window->moveContentTo(100, 200);
    EXPECT_EQ(window->geometry().top(), 200 - band(*window) - 38);
}

TEST_F(MenuBandTest, ASheetShowsNoBandYetItsMenuShortcutsWork) {
    const auto window = newWindow();
    auto* control = new QLabel(window.get());
    window->place(control, QRect(10, 0, 100, 40), kit::Lock::Left);
    QAction* item = window->menuBar()->actions().first()->menu()->addAction(QStringLiteral("Item"));
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    QSignalSpy chosen(item, &QAction::triggered);

    window->setMenuBandShown(false);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    EXPECT_EQ(window->size(), QSize(400, 300));
    EXPECT_EQ(control->geometry(), QRect(10, 0, 100, 40));
    EXPECT_EQ(window->menuBar()->height(), 0);
    QTest::keyClick(window.get(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(chosen.count(), 1);
}

TEST_F(MenuBandTest, WindowsMadeWithoutAFactoryShowNoBand) {
    kit::Window::setMenuBarFactory({});
    const auto window = newWindow();

    EXPECT_EQ(window->menuBar(), nullptr);
    EXPECT_EQ(window->size(), QSize(400, 300));
}

TEST(Window, ReturnAndEscapeReachTheDefaultAndCancelButtonsWhenEnabled) {
    kit::Window window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* ok = new QPushButton("OK", &window);
    auto* cancel = new QPushButton("Cancel", &window);
    cancel->move(-100, -100);  // out of sight still answers Escape
    auto* field = new QLineEdit(&window);
    window.setDefaultButton(ok);
    window.setCancelButton(cancel);
    QSignalSpy okClicks(ok, &QPushButton::clicked);
    QSignalSpy cancelClicks(cancel, &QPushButton::clicked);

    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(field, Qt::Key_Escape);
    ok->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Return, Qt::ShiftModifier);

    EXPECT_EQ(okClicks.count(), 2);
    EXPECT_EQ(cancelClicks.count(), 1);
}

}  // namespace
