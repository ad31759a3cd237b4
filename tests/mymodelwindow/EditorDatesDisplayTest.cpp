// The purchase and coverage dates on the real display: a date cleared in any way is set
// again as one never set is, and the day chosen then is saved.
#include <QAbstractButton>
#include <QPushButton>
#include <functional>

#include "EditorDatesFixture.h"
#include "kit/PagePanel.h"
#include "kit/SegmentedControl.h"
#include "store/plistDict.h"
#include "support/ContextMenus.h"
#include "support/TestEnvironment.h"

namespace {

using test::kToday;

class EditorDatesDisplayTest : public test::EditorDatesTest {
  protected:
    // The entry's Purchase page in an active editor.
    MyModelWindow* openPurchasePage(qint64 index) {
        MyModelWindow* window = open(index);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(window->MacControl->findChildren<QAbstractButton*>().at(1),
                          Qt::LeftButton);
        EXPECT_EQ(window->PagePanel1->currentIndex(), 1);
        return window;
    }
};

struct ClearAndSet {
    const char* name;
    std::function<void(kit::DatePicker*)> clear;
    // Drops the unset purchase date's calendar down, as a person would.
    std::function<void(kit::DatePicker*)> open;
    Qt::Key coverageKey;  // after Tab from the purchase date
};

TEST_F(EditorDatesDisplayTest, AClearedDateIsSetAgainByAClickItsButtonOrTheKeyboardAndSaved) {
    const auto selectAll = [](kit::DatePicker* picker) {
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    };
    const ClearAndSet ways[] = {
        {"calendar's Clear, then a click on the text",
         [](kit::DatePicker* picker) {
             picker->showCalendar();
             QTest::mouseClick(picker->calendar()->clearButton(), Qt::LeftButton);
         },
         [](kit::DatePicker* picker) { QTest::mouseClick(text(picker), Qt::LeftButton); },
         Qt::Key_Space},
        {"Backspace over the text, then a click on the button",
         [&](kit::DatePicker* picker) {
             selectAll(picker);
             QTest::keyClick(picker, Qt::Key_Backspace);
         },
         [](kit::DatePicker* picker) {
             QTest::mouseClick(picker, Qt::LeftButton, {},
                               QPoint(picker->width() - 5, picker->height() / 2));
         },
         Qt::Key_Down},
        {"Delete in the context menu, then the keyboard",
         [&](kit::DatePicker* picker) {
             selectAll(picker);
             test::chooseFromContextMenu(picker, "Delete");
         },
         [](kit::DatePicker* picker) {
             picker->setFocus();
             QTest::keyClick(picker, Qt::Key_F4);
         },
         Qt::Key_Up},
    };
    for (const ClearAndSet& way : ways) {
        SCOPED_TRACE(way.name);
        addEntry(
            {{"UUID", way.name}, {"PurchaseDate", "3/4/2021"}, {"CoverageEndDate", "3/4/2024"}});
        MyModelWindow* window = openPurchasePage(entryCount() - 1);
        kit::DatePicker* purchase = window->PurchaseDatePickerNS;
        kit::DatePicker* coverage = window->WarrantyEndPickerNS;
        for (kit::DatePicker* picker : {purchase, coverage}) {
            way.clear(picker);
            ASSERT_TRUE(test::waitUntil([picker] { return picker->isUnset(); }));
            EXPECT_EQ(picker->shownText(), "Not set");
        }

        way.open(purchase);
        ASSERT_TRUE(calendarShown(purchase));
        EXPECT_EQ(calendarDay(purchase), kToday);
        keyToCalendar(purchase, Qt::Key_Right);
        keyToCalendar(purchase, Qt::Key_Return);
        EXPECT_FALSE(purchase->isUnset());

        purchase->setFocus();
        QTest::keyClick(purchase, Qt::Key_Tab);
        ASSERT_TRUE(coverage->hasFocus()) << "Tab reaches the cleared date";
        QTest::keyClick(coverage, way.coverageKey);
        ASSERT_TRUE(calendarShown(coverage));
        EXPECT_EQ(calendarDay(coverage), QDate(2027, 6, 2)) << "a year after the purchase";
        keyToCalendar(coverage, Qt::Key_Return);

        ASSERT_TRUE(window->SaveEntry());
        EXPECT_EQ(entry(entryCount() - 1)->ReadText("PurchaseDate"), "6/2/2026");
        EXPECT_EQ(entry(entryCount() - 1)->ReadText("CoverageEndDate"), "6/2/2027");
        window->close();
        settle();
    }
}

}  // namespace
