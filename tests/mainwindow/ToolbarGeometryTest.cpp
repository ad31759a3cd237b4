// The main toolbar as laid out in the window: joined segmented controls of a fixed size,
// every item in view at every width, and items that keep their places while typing.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QToolButton>
#include <QtTest/QTest>

#include "MainWindowFixture.h"
#include "mainwindow/NSToolbarMain.h"
#include "store/plistDict.h"

namespace {

// The parameter is the content width of the window. Each test runs once for every width given to
// the instantiation below, with a new fixture and window each time.
class ToolbarGeometryTest : public test::MainWindowTest, public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Replaced before the window is made, so that search counts as available there whatever
        // the test machine offers.
        mainwindow::mainWindowSeams().IsSearchAvailable = [] { return true; };
        location()->SetInteger("Width", GetParam());
        location()->SetInteger("Height", 600);
        w = window();
        w->show();
        settle();
        // A window that did not take the requested width would make the test check another layout
        // than its name says. A fatal failure here keeps the test body from running.
        ASSERT_EQ(w->contentSize().width(), GetParam());
    }

    // Layout changes are delivered as posted events, so geometry read straight after a change can
    // still be the old one. Call this before measuring.
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QRect inWindow(const QWidget* control) const {
        return {control->mapTo(w, QPoint(0, 0)), control->size()};
    }

    // Finds the button by its object name, counted from 0. The rectangle is relative to the
    // control, so that two segments of one control can be compared directly.
    static QRect segment(const kit::SegmentedControl* control, int index) {
        const auto* button =
            control->findChild<QToolButton*>(QStringLiteral("segment%1").arg(index));
        return button == nullptr ? QRect() : button->geometry();
    }

    MainWindow* w = nullptr;
};

TEST_P(ToolbarGeometryTest, SegmentedControlsKeepTheirSizeAndStayJoined) {
    const std::pair<const kit::SegmentedControl*, QSize> controls[] = {
        {w->MainToolbar->BtEditor, {71, 24}}, {w->MainToolbar->BtCategory, {207, 24}}};
    for (const auto& [control, size] : controls) {
        EXPECT_EQ(control->size(), size);
        const QRect first = segment(control, 0);
        const QRect second = segment(control, 1);
        // QRect::right() is left + width - 1, so a neighbour without gap or overlap starts at
        // right() + 1.
        EXPECT_EQ(second.left(), first.right() + 1) << "no gap between the segments";
        EXPECT_EQ(first.top(), second.top());
        EXPECT_EQ(first.height(), second.height());
    }
}

TEST_P(ToolbarGeometryTest, EveryItemIsInView) {
    const QRect band = inWindow(w->MainToolbar);
    for (QWidget* item : {static_cast<QWidget*>(w->MainToolbar->BtEditor),
                          static_cast<QWidget*>(w->MainToolbar->BtDonate),
                          static_cast<QWidget*>(w->MainToolbar->BtCategory),
                          static_cast<QWidget*>(w->MainToolbar->SearchField)}) {
        EXPECT_TRUE(item->isVisibleTo(w)) << item->metaObject()->className();
        // The whole rectangle has to lie in the toolbar, so an item cut off at the edge fails too.
        EXPECT_TRUE(band.contains(inWindow(item))) << item->metaObject()->className();
    }
    // The search field is the item that may give way as the window narrows, though only between
    // these two widths.
    EXPECT_GE(w->MainToolbar->SearchField->width(), 150);
    EXPECT_LE(w->MainToolbar->SearchField->width(), 200);
}

TEST_P(ToolbarGeometryTest, TypingMovesNoItem) {
    const QRect donate = inWindow(w->MainToolbar->BtDonate);
    const QRect category = inWindow(w->MainToolbar->BtCategory);
    const QRect field = inWindow(w->MainToolbar->SearchField);
    // The rectangles above are taken while the field is empty. The text goes in key by key, and
    // settling afterwards lets any layout it caused take effect before the comparison.
    QTest::keyClicks(w->MainToolbar->SearchField, "PowerBook G4");
    settle();
    EXPECT_EQ(inWindow(w->MainToolbar->BtDonate), donate);
    EXPECT_EQ(inWindow(w->MainToolbar->BtCategory), category);
    EXPECT_EQ(inWindow(w->MainToolbar->SearchField), field);
}

INSTANTIATE_TEST_SUITE_P(Widths, ToolbarGeometryTest, testing::Values(500, 1000, 1500));

}  // namespace

namespace {

// The category list shows its scroll bar only while its rows do not fit.
class SidebarScrollBarTest : public test::MainWindowTest {};

TEST_F(SidebarScrollBarTest, AppearsOnlyWhenTheRowsDoNotFit) {
    for (const auto& [height, needed] : {std::pair{1500, false}, std::pair{400, true}}) {
        // Stored before window() makes the window. Closing it at the end of the pass lets the next
        // one be made with the other height.
        location()->SetInteger("Height", height);
        MainWindow* w = window();
        w->show();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(w->clist->verticalScrollBar()->isVisible(), needed) << height;
        closeMainWindow();
    }
}

}  // namespace
