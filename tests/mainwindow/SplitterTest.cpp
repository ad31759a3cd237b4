/*
 * Drives a splitter bar through code moves, docking and double clicks, and checks the geometry and
 * signals that follow. The first fixture registers two plain widgets with the bar, so its tests
 * start with the bar at x 200 and limits of 100 before and 150 after it, and each step works on
 * the position the last one left. The second part moves the main window's own sidebar splitter and
 * compares the controls it carries with those it must leave alone.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "MainWindowFixture.h"
#include "kit/Window.h"
#include "mainwindow/imSplitter.h"
#include "store/plistDict.h"

namespace {

// A 600 × 400 window with a vertical bar at x 200, a control before it and one after it.
class SplitterTest : public testing::Test {
  protected:
    void SetUp() override {
        host.resize(600, 400);
        before = new QWidget(&host);
        before->setGeometry(0, 0, 200, 400);
        after = new QWidget(&host);
        after->setGeometry(202, 0, 398, 400);
        bar = new imSplitter(&host);
        bar->setGeometry(200, 0, 2, 400);
        bar->MinBeforeArea = 100;
        bar->MinAfterArea = 150;
        bar->Event_Open();
        // The flag names the side. A control before the bar (true) changes its width with a move,
        // while one after it (false) has its left edge shifted and its width changed by the
        // opposite amount.
        bar->AddControl(before, true);
        bar->AddControl(after, false);
    }

    kit::Window host;
    // Children of host, which deletes them with itself, so the fixture needs no TearDown.
    QWidget* before;
    QWidget* after;
    imSplitter* bar;
};

TEST_F(SplitterTest, ShapeChoosesTheAxisWhenItOpens) {
    EXPECT_FALSE(bar->isHorizontalSplitter());
    EXPECT_EQ(bar->IsDockedPosition(), imSplitterIs::NotDocked);
    imSplitter square(&host);
    // Equal sides count as vertical; a bar is horizontal only when it is wider than it is high.
    square.setGeometry(0, 0, 5, 5);
    square.Event_Open();
    EXPECT_FALSE(square.isHorizontalSplitter());
    imSplitter flat(&host);
    flat.setGeometry(0, 100, 600, 2);
    flat.Event_Open();
    EXPECT_TRUE(flat.isHorizontalSplitter());
}

TEST_F(SplitterTest, MovesWithinTheLimitsCarryTheRegisteredControls) {
    QSignalSpy moved(bar, &imSplitter::SplitterMoved);
    // A vertical bar uses only the first distance. The 7 is dropped, so both controls keep their
    // top at 0.
    bar->MoveSplitter(30, 7);
    EXPECT_EQ(bar->x(), 230);
    EXPECT_EQ(before->geometry(), QRect(0, 0, 230, 400));
    EXPECT_EQ(after->geometry(), QRect(232, 0, 368, 400));
    ASSERT_EQ(moved.count(), 1);
    // The signal carries the new position, 200 + 30, not the distance moved.
    EXPECT_EQ(moved.at(0).at(0).toLongLong(), 230);
}

TEST_F(SplitterTest, LimitsAreAcceptedExactlyAndAMoveBeyondIsRefusedWhole) {
    QSignalSpy moved(bar, &imSplitter::SplitterMoved);
    bar->MoveSplitter(-100, 0);  // to MinBeforeArea
    EXPECT_EQ(bar->x(), 100);
    // The target would be 99. The move is dropped rather than cut short, so no signal is sent for
    // it either.
    bar->MoveSplitter(-1, 0);
    EXPECT_EQ(bar->x(), 100);
    bar->MoveSplitter(350, 0);  // to 600 - MinAfterArea
    EXPECT_EQ(bar->x(), 450);
    bar->MoveSplitter(1, 0);
    EXPECT_EQ(bar->x(), 450);
    // Only the two moves that ended exactly on a limit count; the two refused ones are silent.
    EXPECT_EQ(moved.count(), 2);
    EXPECT_EQ(before->width(), 450);
    // The area after the bar is measured from the bar's left edge: 600 - 450 is the allowed 150,
    // of which the bar itself takes 2 and the control gets 148.
    EXPECT_EQ(after->geometry(), QRect(452, 0, 148, 400));
}

TEST_F(SplitterTest, AZeroMoveDoesNothing) {
    // Docked first, because a real move would undock the bar; the spies come afterwards so that
    // they miss the docking itself.
    bar->Dock(true);
    QSignalSpy moved(bar, &imSplitter::SplitterMoved);
    QSignalSpy undocked(bar, &imSplitter::Undocked);
    bar->MoveSplitter(0, 0);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(undocked.count(), 0);
    EXPECT_TRUE(bar->IsDocked());
}

TEST_F(SplitterTest, DockingMovesToTheEndAndTheNextMoveUndocks) {
    QSignalSpy docked(bar, &imSplitter::Docked);
    QSignalSpy undocked(bar, &imSplitter::Undocked);
    bar->Dock(false);
    EXPECT_EQ(bar->x(), 450);
    EXPECT_EQ(bar->IsDockedPosition(), imSplitterIs::DockedAfter);
    // Asking for the other end makes no difference: a docked bar has to be moved away before it
    // can dock again.
    bar->Dock(true);  // docked already: nothing
    EXPECT_EQ(bar->x(), 450);
    EXPECT_EQ(docked.count(), 1);

    bar->MoveSplitter(-10, 0);
    EXPECT_FALSE(bar->IsDocked());
    EXPECT_EQ(bar->IsDockedPosition(), imSplitterIs::NotDocked);
    ASSERT_EQ(undocked.count(), 1);
    // The argument is false, the same value that Dock was given for this end.
    EXPECT_FALSE(undocked.at(0).at(0).toBool());
}

TEST_F(SplitterTest, DockingWhereTheBarStandsStillMarksItDocked) {
    // Puts the bar at x 100, the very place Dock(true) would take it, so docking has no distance
    // left to cover. The docked state must therefore not depend on a move having happened.
    bar->MoveSplitter(-100, 0);
    QSignalSpy moved(bar, &imSplitter::SplitterMoved);
    bar->Dock(true);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_TRUE(bar->IsDocked());
    EXPECT_EQ(bar->IsDockedPosition(), imSplitterIs::DockedBefore);
}

TEST_F(SplitterTest, AControlRegisteredTwiceMovesTwice) {
    // SetUp has already registered both controls, and each registration is applied in turn. For a
    // move of 10, after shifts and shrinks twice (202 + 20, 398 - 20), while before is widened
    // once to 210 and shifted once to x 10.
    bar->AddControl(after, false);
    bar->AddControlNoResize(before, true);
    bar->MoveSplitter(10, 0);
    EXPECT_EQ(after->geometry(), QRect(222, 0, 378, 400));
    EXPECT_EQ(before->geometry(), QRect(10, 0, 210, 400));
}

TEST_F(SplitterTest, DoubleClickDocksByItsSettingButNotWhenDocked) {
    host.show();
    QSignalSpy doubleClicks(bar, &imSplitter::DoubleClick);
    // The value 2 docks at the end after the bar.
    bar->DoubleClickAction = 2;
    QTest::mouseDClick(bar, Qt::LeftButton);
    EXPECT_EQ(bar->IsDockedPosition(), imSplitterIs::DockedAfter);
    EXPECT_EQ(doubleClicks.count(), 1);
    // The bar is docked by now, so this double click is swallowed: not even the signal is sent.
    QTest::mouseDClick(bar, Qt::LeftButton);
    EXPECT_EQ(doubleClicks.count(), 1);
}

TEST_F(SplitterTest, DrawsItsColourOnlyWhenAsked) {
    // Widened from 2 so that the sampled pixel at x 5 lies inside the bar.
    bar->resize(10, 400);
    bar->setBackColor(QColor(0, 128, 255));
    const QImage plain = bar->grab().toImage();
    EXPECT_NE(plain.pixelColor(5, 5), QColor(0, 128, 255));
    bar->HasBackColor = true;
    const QImage filled = bar->grab().toImage();
    EXPECT_EQ(filled.pixelColor(5, 5), QColor(0, 128, 255));
}

// The main window's splitter, moved by code as the sidebar's size settings do.
class MainWindowSplitterTest : public test::MainWindowTest {};

TEST_F(MainWindowSplitterTest, ACodeMoveMovesExactlyTheRegisteredControls) {
    // The size is stored before window() is called, since the window takes it up when it is made.
    location()->SetInteger("Width", 703);
    location()->SetInteger("Height", 515);
    MainWindow* w = window();
    w->show();
    // In the window's content coordinates, below the menu band.
    auto rectOf = [w](QWidget* c) {
        return QRect(c->mapTo(w, QPoint(0, 0)) - w->contentsRect().topLeft(), c->size());
    };
    const QRect items = rectOf(w->items);
    const QRect wheel = rectOf(w->itemwheel);

    w->imSplitter1->MoveSplitter(10, 0);

    // The bar started at 221, one pixel right of the 220 wide sidebar; the same offset holds after
    // the move, 231 against 230.
    EXPECT_EQ(w->imSplitter1->x(), 231);
    for (QWidget* c :
         {static_cast<QWidget*>(w->SidebarBackground), static_cast<QWidget*>(w->CategoriesPanel),
          static_cast<QWidget*>(w->clist), static_cast<QWidget*>(w->mmlist)}) {
        EXPECT_EQ(c->width(), 230) << c->objectName().toStdString();
    }
    EXPECT_EQ(rectOf(w->TitleBarUnifiedCanvas), QRect(230, 0, 473, 52));
    EXPECT_EQ(rectOf(w->ModelsPanel), QRect(230, 95, 474, 388));
    EXPECT_EQ(rectOf(w->ModelBar), QRect(230, 52, 473, 43));
    EXPECT_EQ(rectOf(w->BottomDivider), QRect(230, 482, 44, 34));
    EXPECT_EQ(rectOf(w->TopDivider).left(), 230);
    // These two are not registered with the splitter, so they stay where they were measured before
    // the move.
    EXPECT_EQ(rectOf(w->items), items);
    EXPECT_EQ(rectOf(w->itemwheel), wheel);

    w->resizeContent(800, 515);  // the moved controls keep their new places through a resize
    // The window grows by 97, from 703 to 800, and the panel's width with it, 474 + 97 = 571, from
    // the left edge the splitter gave it.
    EXPECT_EQ(rectOf(w->ModelsPanel), QRect(230, 95, 571, 388));
    EXPECT_EQ(w->clist->width(), 230);
}

TEST_F(MainWindowSplitterTest, ANarrowWindowRefusesAWiderSidebar) {
    location()->SetInteger("Width", 630);
    MainWindow* w = window();
    // A move of 9 would reach 230 and leave 400 after the bar; 10 leaves 399 and is refused, and
    // the sidebar is not widened part of the way.
    w->imSplitter1->MoveSplitter(10, 0);  // needs 631
    EXPECT_EQ(w->imSplitter1->x(), 221);
    EXPECT_EQ(w->clist->width(), 220);
}

}  // namespace
