/*
 * Opens the editor through the seams registry or directly and checks what the main window and its
 * sidebar show afterwards. The fixture stores two categories, G5 and then Blue, in an expanded
 * Smart Categories group. Saving is done by clicking PushButton1, after which the tests compare
 * the sidebar's rows, selection and expansion with what they noted before.
 */
#include <QCoreApplication>

#include "../mainwindow/SidebarFixture.h"
#include "mainwindow/FSGradientListbox.h"
#include "mainwindow/MainWindow.h"
#include "seams/Seams.h"
#include "smartcategories/SCConditionsListbox.h"
#include "smartcategories/SmartCategory.h"

namespace test {
namespace {

const QString kG5 = "11111111111111111111111111111111";
const QString kBlue = "22222222222222222222222222222222";

// The editor as the main window opens it, and the sidebar it refreshes.
class SmartCategoryOpeners : public SidebarTest {
  protected:
    // The base SetUp goes first because the lines after it write into the preferences and the
    // stored categories.
    void SetUp() override {
        SidebarTest::SetUp();
        prefs()->child("Groups")->SetBoolean("Smart Categories", true);
        addSmartCategory("G5", kG5);
        addSmartCategory("Blue", kBlue);
    }
    void TearDown() override {
        if (SmartCategory* editor = SmartCategory::ExistingInstance()) {
            editor->close();
        }
        // Carries out the editor's pending deletion before the base class takes down the window
        // and data it was used with.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SidebarTest::TearDown();
    }

    kit::ListBox& clist() { return *window()->clist; }
};

TEST_F(SmartCategoryOpeners, NewAndEditShowTheEditorAsASheetOnTheMainWindow) {
    window()->show();
    seams::registry().NewSmartCategory();
    SmartCategory* editor = SmartCategory::ExistingInstance();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->AddNew);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->parentWidget(), window());
    EXPECT_EQ(editor->windowModality(), Qt::WindowModal);
    EXPECT_EQ(editor->geometry().top(), window()->contentTop()) << "below the main window's band";
    EXPECT_EQ(editor->contentTop(), editor->geometry().top()) << "no menu band of its own";
    editor->close();

    seams::registry().EditSmartCategory(kBlue);
    editor = SmartCategory::ExistingInstance();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->name->text(), "Blue");
    // Positions count from 0 in the order of storing, so G5 is 0 and Blue is 1.
    EXPECT_EQ(editor->SmartIndex, 1);
    EXPECT_TRUE(editor->isVisible());
    editor->close();

    seams::registry().EditSmartCategory("no such one");
    EXPECT_EQ(SmartCategory::ExistingInstance(), nullptr);
}

TEST_F(SmartCategoryOpeners, SavingRebuildsAnOpenGroupKeepingTheSelectedRow) {
    const int blue = rowWithText(clist(), "Blue");
    ASSERT_GE(blue, 0);
    clist().setSelectedRow(blue);
    waitForLoad();

    SmartCategory* editor = SmartCategory::Instance();
    editor->LoadExisting(kG5);
    // Gives the condition its name and key directly, without playing a drag.
    editor->attributestring(0)->addRow(QStringList{"Processor Type", "Processor"});
    editor->name->setText("G5 towers");
    editor->PushButton1->click();

    EXPECT_EQ(clist().selectedRow(), blue);
    EXPECT_GE(rowWithText(clist(), "G5 towers"), 0);
    // The lookup compares the whole text: "G5 towers" is listed, yet "G5" is not found.
    EXPECT_EQ(rowWithText(clist(), "G5"), -1);
}

TEST_F(SmartCategoryOpeners, ACollapsedGroupIsLeftAlone) {
    prefs()->child("Groups")->SetBoolean("Smart Categories", false);
    const int group = rowWithText(clist(), "Smart Categories");
    ASSERT_FALSE(clist().rowExpanded(group));
    // Noted before saving. The category added below must not raise this count, since a collapsed
    // group shows no rows of its own.
    const int rows = clist().rowCount();

    SmartCategory* editor = SmartCategory::Instance();
    editor->AddNew = true;
    editor->attributestring(0)->addRow(QStringList{"Name", "ModelName"});
    editor->PushButton1->click();

    EXPECT_EQ(clist().rowCount(), rows);
    EXPECT_FALSE(clist().rowExpanded(group));
}

}  // namespace
}  // namespace test
