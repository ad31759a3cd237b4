/*
 * Tests the sheet that opens a model by its typed name. The fixture puts models into the first two
 * categories, and the base class records each model asked for as name, category and index, so the
 * tests can tell which of several equal names was chosen. The field completes while typing, so the
 * text that is looked up can be longer than what was typed. A successful or cancelled request
 * closes the sheet; an unknown name keeps it open with a message.
 */
#include <QPointer>
#include <QTest>

#include "DialogsFixture.h"
#include "dialogs/GoToModel.h"
#include "kit/Window.h"
#include "shell/QtPrinters.h"
#include "store/CatalogCategories.h"

namespace test {
namespace {

class GoToModelTest : public DialogsTest {
  protected:
    void SetUp() override {
        DialogsTest::SetUp();
        first_ = InfoWindowMethods::VXGlobalCategoryList.at(0);
        second_ = InfoWindowMethods::VXGlobalCategoryList.at(1);
        // The second category is filled first, so that the order of insertion and the order of the
        // category list disagree. "Twin" is in both, and the one in first_ at index 1 must win.
        addModels(second_, {"Mac Pro", "Twin"});
        addModels(first_, {"iMac G3", "Twin", "imac"});
        main_ = new kit::Window;
        main_->setWindowTitle("Vellotrix");
        main_->show();
    }

    GoToModel* openSheet() {
        GoToModel* sheet = GoToModel::Instance(main_);
        sheet->open();
        return sheet;
    }

    // Runs a whole request on a sheet of its own. The guarded pointer turns null only when the
    // sheet is really deleted, which happens once the deferred delete is delivered.
    void go(const QString& keys) {
        QPointer<GoToModel> sheet = openSheet();
        QTest::keyClicks(sheet->EditField1, keys);
        QTest::mouseClick(sheet->PushButton1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sheet.isNull()) << "the sheet closes";
    }

    QString first_;
    QString second_;
    kit::Window* main_ = nullptr;
};

TEST_F(GoToModelTest, TheListHoldsEveryModelNameSortedWithRepeatsKept) {
    GoToModel* sheet = openSheet();
    // The order ignores case: by character codes "Mac Pro" would come before "iMac G3". "Twin"
    // appears twice because two categories have it.
    EXPECT_EQ(sheet->EditField1->Words,
              QStringList({"imac", "iMac G3", "Mac Pro", "Twin", "Twin"}));
    EXPECT_EQ(sheet->windowTitle(), "Go To");
    EXPECT_EQ(sheet->parentWidget(), main_);
    EXPECT_TRUE(sheet->EditField1->hasFocus() || sheet->focusWidget() == sheet->EditField1);
}

TEST_F(GoToModelTest, GoOpensTheFirstModelOfThatNameIgnoringCaseAndCloses) {
    go("MAC PRO");
    go("twin");
    EXPECT_EQ(opened_, QStringList({"Mac Pro " + second_ + " 0", "Twin " + first_ + " 1"}));
}

TEST_F(GoToModelTest, AnEmptyFieldClosesAndANameNoModelHasIsSaidWithTheSheetKept) {
    // An empty field closes the sheet without opening a model; the check for an empty opened_
    // further down covers this too.
    go("");
    QPointer<GoToModel> sheet = openSheet();
    EXPECT_TRUE(sheet->NotFoundText->isHidden());
    // Typing "Mac P" completes to "Mac Pro", which does exist. Backspace removes just the added
    // "ro" and leaves a name that no model has.
    QTest::keyClicks(sheet->EditField1, "Mac P");
    QTest::keyClick(sheet->EditField1, Qt::Key_Backspace);
    ASSERT_EQ(sheet->EditField1->text(), "Mac P");
    QTest::mouseClick(sheet->PushButton1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened_.isEmpty());
    ASSERT_FALSE(sheet.isNull()) << "the typed name is not lost";
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->NotFoundText->isHidden());
    EXPECT_EQ(sheet->NotFoundText->text(), "No model in the catalog is named “Mac P”.");
    EXPECT_EQ(sheet->EditField1->selectedText(), "Mac P");

    // The unknown name was left selected, so these keys replace it; otherwise "Twin" would be
    // appended to "Mac P".
    QTest::keyClicks(sheet->EditField1, "Twin");
    EXPECT_TRUE(sheet->NotFoundText->isHidden()) << "typing again takes the message away";
    QTest::keyClick(sheet->EditField1, Qt::Key_Return);
    EXPECT_EQ(opened_, QStringList({"Twin " + first_ + " 1"}));
}

TEST_F(GoToModelTest, ReturnPressesGoAndEscapeCancels) {
    QPointer<GoToModel> sheet = openSheet();
    QTest::keyClicks(sheet->EditField1, "iMac G3");
    QTest::keyClick(sheet->EditField1, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(opened_.isEmpty());

    sheet = openSheet();
    QTest::keyClicks(sheet->EditField1, "iMac G3");
    QTest::keyClick(sheet->EditField1, Qt::Key_Return);
    EXPECT_EQ(opened_, QStringList({"iMac G3 " + first_ + " 0"}));
}

TEST_F(GoToModelTest, AskingAgainWhileTheSheetIsOpenAddsNoSecondSheet) {
    GoToModel* sheet = openSheet();
    // Marks the open sheet's list. Five names and this one make six, so a count of six after
    // asking again shows that the list was not filled anew.
    sheet->EditField1->Words.append("Kept");

    EXPECT_EQ(openSheet(), sheet);
    EXPECT_EQ(main_->findChildren<GoToModel*>().size(), 1);
    EXPECT_EQ(sheet->EditField1->Words.size(), 6);
}

}  // namespace
}  // namespace test
