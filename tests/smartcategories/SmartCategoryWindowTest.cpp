/*
 * Works the editor through its widgets and then reads either the widgets or the stored array to
 * see the result. Because Instance() returns the editor that is already open, a test that wants a
 * fresh one closes the first, by a key, a button or close(). The system version variable and the
 * screen source hold for the whole process, so the tests that set them clear them at the end.
 */
#include <QGroupBox>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "SmartCategoryFixture.h"
#include "app/Application.h"
#include "kit/PopupMenu.h"
#include "kit/SegmentedControl.h"
#include "platform/Screens.h"
#include "shell/MenuBar.h"
#include "smartcategories/AlternatingListbox.h"
#include "smartcategories/SCConditionsListbox.h"
#include "store/plist.h"

namespace test {
namespace {

using WindowTest = SmartCategoryTest;

TEST_F(WindowTest, ANewEditorShowsTheDesignState) {
    SmartCategory* editor = newEditor();

    EXPECT_EQ(editor->name->text(), "untitled smart category");
    EXPECT_EQ(editor->name->selectedText(), "untitled smart category");
    EXPECT_EQ(menuEntries(*editor->mc), QStringList({"any", "all"}));
    EXPECT_EQ(editor->mc->SelectedRowIndex(), 0);
    EXPECT_EQ(editor->attributelist->rowCount(), 248);
    EXPECT_EQ(editor->attributelist->selectedRow(), -1);
    ASSERT_EQ(editor->ConditionCount(), 1);
    EXPECT_EQ(editor->attributestring(0)->rowCount(), 0);
    EXPECT_EQ(menuEntries(*editor->containsmenu(0)), QStringList({"Contains", "Does not contain"}));
    EXPECT_TRUE(editor->searchstring(0)->isEnabled());
    EXPECT_TRUE(editor->AddRemoveButtons1(0)->isSegmentEnabled(0));
    // Segment 1 is off while there is a single condition.
    EXPECT_FALSE(editor->AddRemoveButtons1(0)->isSegmentEnabled(1));
    EXPECT_EQ(editor->contentSize(), QSize(627, 472));
    EXPECT_EQ(editor->StaticText6->text(),
              "Drag a specification from the list to the conditions box below.");
    EXPECT_EQ(editor->attributelist->heading(0), "Specifications");

    // The name is still fully selected, so the typed text replaces it instead of being added to
    // it.
    QTest::keyClicks(editor->name, "G4 towers");
    EXPECT_EQ(editor->name->text(), "G4 towers");
}

// Of 80 typed characters 75 stay, and of 60 typed characters 50 stay. The rest are dropped without
// a prompt, as the fixture turns an unscripted prompt into a failure.
TEST_F(WindowTest, TheNameHoldsSeventyFiveCharactersAndASearchTextFifty) {
    SmartCategory* editor = newEditor();
    editor->name->selectAll();
    QTest::keyClicks(editor->name, QString(80, 'n'));
    QTest::keyClicks(editor->searchstring(0), QString(60, 's'));

    EXPECT_EQ(editor->name->text().size(), 75);
    EXPECT_EQ(editor->searchstring(0)->text().size(), 50);
}

TEST_F(WindowTest, AskingAgainGivesTheOpenEditor) {
    SmartCategory* editor = newEditor();
    EXPECT_EQ(SmartCategory::Instance(), editor);
    editor->close();
    // The closed editor is already gone for callers here, before any pending deletion is carried
    // out.
    EXPECT_EQ(SmartCategory::ExistingInstance(), nullptr);
}

// Both editors get the same dropped condition, so the key pressed is what makes the difference
// between 0 and 1 stored entries.
TEST_F(WindowTest, ReturnSavesAndEscapeCancels) {
    SmartCategory* editor = newEditor();
    dragSpecification(*editor, "Processor Type", 0);
    QTest::keyClick(editor->name, Qt::Key_Escape);
    EXPECT_EQ(SmartCategory::ExistingInstance(), nullptr);
    EXPECT_EQ(smartCategories()->count(), 0);

    editor = newEditor();
    dragSpecification(*editor, "Processor Type", 0);
    QTest::keyClick(editor->name, Qt::Key_Return);
    EXPECT_EQ(SmartCategory::ExistingInstance(), nullptr);
    EXPECT_EQ(smartCategories()->count(), 1);
}

TEST_F(WindowTest, CancelLeavesTheStoredSmartCategoryAsItWas) {
    addSmartCategory("G5", "AB12", "All", {{"Processor", "G5", "Contains"}});
    SmartCategory* editor = editorOf("AB12");
    editor->name->setText("Changed");
    // Segment 0 adds a condition, which gives the next drag a row 1 to land on.
    pressSegment(*editor, 0, 0);
    dragSpecification(*editor, "Color Label", 1);

    editor->PushButton2->click();

    EXPECT_EQ(SmartCategory::ExistingInstance(), nullptr);
    plistDict* entry = smartCategories()->index(0);
    EXPECT_EQ(entry->GetString("Name"), "G5");
    EXPECT_EQ(entry->child("Conditions")->count(), 1);
}

TEST_F(WindowTest, SelectAllSelectsTheNameWhereverTheFocusIs) {
    SmartCategory* editor = newEditor();
    editor->name->setText("Graphite");
    // Clears the selection and moves the focus to the list, so the selection found at the end can
    // come only from the menu command.
    editor->name->deselect();
    editor->show();
    editor->attributelist->setFocus();

    App().menuBar().enableMenuItems();
    EXPECT_TRUE(App().menuBar().findItem("EditSelectAll")->isEnabled());
    App().menuBar().dispatch("EditSelectAll");

    EXPECT_EQ(editor->name->selectedText(), "Graphite");
}

TEST_F(WindowTest, TheMatchMenuStandsFurtherRightOnSystemsOfMinorVersionNineOrLess) {
    // The number after the point decides, not the age of the system: 15.0, 10.9 and 26.1 have 0, 9
    // and 1 and give 214, while 10.10 and 10.15 have 10 and 15 and give 204.
    const struct {
        const char* version;
        int left;
    } cases[] = {{"15.0", 214}, {"10.9", 214}, {"10.10", 204}, {"26.1", 214}, {"10.15", 204}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        qputenv("VELLOTRIX_OS_VERSION", c.version);
        SmartCategory* editor = newEditor();
        EXPECT_EQ(editor->mc->x(), c.left);
        // Without this the next round would get the same editor back, laid out for the previous
        // version.
        editor->close();
    }
    qunsetenv("VELLOTRIX_OS_VERSION");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(WindowTest, MovingOntoADoubleDensityDisplayDrawsTheIconsInDoubleDensity) {
    // Two screens side by side: x from 0 to 1499 has scale 1 and x from 1500 to 2999 has scale 2.
    // Moving the editor to 1700 and then to 100 checks the change in both directions.
    platform::Screens::setSource([] {
        return std::vector<platform::Screen>{
            {QRect(0, 0, 1500, 1000), QRect(0, 0, 1500, 1000), 1.0},
            {QRect(1500, 0, 1500, 1000), QRect(1500, 0, 1500, 1000), 2.0}};
    });
    SmartCategory* editor = newEditor();
    // Adds a second condition, so that the switch is also checked on a field that was not there at
    // the start.
    pressSegment(*editor, 0, 0);
    editor->show();

    for (const bool retina : {true, false}) {
        SCOPED_TRACE(retina);
        editor->move(retina ? 1700 : 100, 100);
        EXPECT_EQ(editor->attributelist->UseRetinaGraphics, retina);
        EXPECT_EQ(editor->attributestring(0)->UseRetinaGraphics, retina);
        EXPECT_EQ(editor->attributestring(1)->UseRetinaGraphics, retina);
    }
    platform::Screens::setSource({});
}

}  // namespace
}  // namespace test
