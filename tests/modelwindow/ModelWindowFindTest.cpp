// The in-page find: matches, steps, the find commands and Escape.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "ModelWindowFixture.h"
#include "seams/Seams.h"
#include "specsheet/PageHandover.h"

namespace {

using Positions = QList<qsizetype>;

TEST(VXModelViewerTest, MatchesAreCountedFromTheLeftWithoutOverlapIgnoringCase) {
    VXModelViewer viewer;
    viewer.MVContent = "aaaa";
    viewer.SearchView("aa");
    EXPECT_EQ(viewer.searchCoordinatesStart, (Positions{0, 2}));
    EXPECT_EQ(viewer.searchCoordinatesEnd, (Positions{1, 3}));
    EXPECT_EQ(viewer.MVSearchPosition, 0);

    viewer.MVContent = "Ports: USB, usb-C, uSb";
    viewer.SearchView("USB");
    EXPECT_EQ(viewer.searchCoordinatesStart, (Positions{7, 12, 19}));
}

TEST(VXModelViewerTest, StepsWrapAtBothEndsAndAMissKeepsTheSelectedPosition) {
    VXModelViewer viewer;
    viewer.MVContent = "x.x.x";
    viewer.RotateSearchView("x", true);
    EXPECT_EQ(viewer.MVSearchPosition, -1) << "no step before a search";

    viewer.SearchView("x");
    viewer.RotateSearchView("x", false);
    EXPECT_EQ(viewer.MVSearchPosition, 2) << "Previous right after a search: the last";
    viewer.RotateSearchView("x", true);
    EXPECT_EQ(viewer.MVSearchPosition, 0);
    viewer.RotateSearchView("x", true);
    viewer.RotateSearchView("x", true);
    viewer.RotateSearchView("x", true);
    EXPECT_EQ(viewer.MVSearchPosition, 0);

    viewer.RotateSearchView("x", true);
    viewer.SearchView("missing");
    EXPECT_EQ(viewer.MVSearchPosition, 1);
    EXPECT_FALSE(viewer.hasMatches());
    viewer.RotateSearchView("x", true);
    EXPECT_EQ(viewer.MVSearchPosition, 1);
}

TEST(VXModelViewerTest, TheSelectionScriptStartsOneBeforeTheMatch) {
    EXPECT_EQ(VXModelViewer::SelectionScript(120, 124),
              "selectAndHighlightRange('infowindow', 119,124);");
}

class ModelWindowFindTest : public test::ModelWindowTest {
  protected:
    void SetUp() override {
        ModelWindowTest::SetUp();
        addModel("iMacs", {{"ModelName", "iMac A"}});
        window = open("iMacs", 0);
        ASSERT_TRUE(waitForPage(window, "iMacs model 0 page"));
        field = window->MainToolbar->SearchField;
    }

    QString selection() { return evaluate(window, "window.getSelection().toString()").toString(); }

    ModelWindow* window = nullptr;
    NSToolbarSearchFieldMW* field = nullptr;
};

TEST_F(ModelWindowFindTest, ALoadedPageForgetsTheMatchesAndFindNextSearchesItFirst) {
    window->SearchStart("model");
    EXPECT_TRUE(window->ModelView->hasMatches());
    window->ModelView->MVContent.clear();
    window->SearchCleared();
    ASSERT_TRUE(waitForPage(window, "iMacs model 0 page"));
    EXPECT_FALSE(window->ModelView->hasMatches());
    EXPECT_EQ(window->ModelView->MVSearchPosition, -1);

    field->setText("page");
    window->_FileFindNext_Action();
    EXPECT_EQ(window->ModelView->searchCoordinatesStart.size(), 1);
    EXPECT_EQ(window->ModelView->MVSearchPosition, 0);
    EXPECT_TRUE(test::waitUntil([&] { return selection() == "page"; }));
}

TEST_F(ModelWindowFindTest, FindTakesTheFieldUnlessTheWindowShowsItsNotes) {
    window->_FileFind_Action();
    EXPECT_TRUE(test::waitUntil([&] { return field->hasFocus(); }));
    window->ModelView->setFocus();

    window->ProcessSegmentSelection(3);
    ASSERT_EQ(window->LastView, "Notes");
    window->_FileFind_Action();
    EXPECT_FALSE(field->hasFocus());
}

TEST_F(ModelWindowFindTest, ReturnKeepsTheFieldsFocusAndAgainGoesToTheNextMatch) {
    window->activateWindow();
    window->_FileFind_Action();
    ASSERT_TRUE(test::waitUntil([&] { return field->hasFocus(); }));
    QTest::keyClicks(field, "e");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_GE(window->ModelView->searchCoordinatesStart.size(), 2);
    EXPECT_EQ(window->ModelView->MVSearchPosition, 0);
    EXPECT_TRUE(field->hasFocus());

    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(window->ModelView->MVSearchPosition, 1);
    QTest::keyClicks(field, "l");
    EXPECT_EQ(field->text(), "el");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(window->ModelView->MVSearchPosition, 0) << "a new text searches from the top";
    EXPECT_TRUE(field->hasFocus());
}

// Return on a text that is not in the page turns the field red and takes the mark off the
// earlier match; the next edit makes the field plain again.
TEST_F(ModelWindowFindTest, ASearchWithoutAMatchSaysSo) {
    field->setFocus();
    QTest::keyClicks(field, "model");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return selection() == "model"; }));
    EXPECT_FALSE(field->notFound());

    field->selectAll();
    QTest::keyClicks(field, "zebra");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(field->notFound());
    EXPECT_TRUE(test::waitUntil([&] { return selection().isEmpty(); }));

    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_FALSE(field->notFound());
}

TEST_F(ModelWindowFindTest, EscapeEmptiesTheFieldAndKeepsTheSelection) {
    field->setText("model");
    window->SearchStart("model");
    ASSERT_TRUE(test::waitUntil([&] { return selection() == "model"; }));
    window->ModelView->setFocus();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(selection(), "model");
    window->_FileFindNext_Action();
    EXPECT_EQ(window->ModelView->MVSearchPosition, 0);
}

}  // namespace
