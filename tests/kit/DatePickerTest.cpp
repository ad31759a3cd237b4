#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <functional>
#include <utility>

#include "kit/CalendarPopup.h"
#include "kit/DatePicker.h"
#include "support/ContextMenus.h"
#include "support/TestEnvironment.h"

using kit::DatePicker;

namespace {

class DatePickerTest : public testing::Test {
  protected:
    void SetUp() override {
        picker_.setDateRange(QDate(1976, 4, 1), QDate(2363, 10, 4));
        picker_.setDate(QDate(2020, 6, 15));
        picker_.show();
    }

    // Keys go where a person's would: to the calendar's day grid.
    void keyToCalendar(Qt::Key key) {
        QTest::keyClick(picker_.calendar()->calendar()->focusProxy(), key);
    }
    bool calendarShown() const {
        return picker_.calendar() != nullptr && picker_.calendar()->isVisible();
    }

    DatePicker picker_;
};

TEST_F(DatePickerTest, DatesSetByCodeAreNotUserEdits) {
    QSignalSpy action(&picker_, &DatePicker::Action);

    picker_.setDate(QDate(2001, 1, 2));
    picker_.setDateTime(QDateTime(QDate(2002, 3, 4), QTime(12, 0)));
    picker_.setMinimumDate(QDate(2010, 1, 1));

    EXPECT_EQ(picker_.date(), QDate(2010, 1, 1));
    EXPECT_EQ(action.count(), 0);
}

TEST_F(DatePickerTest, StepsAndTypingAreUserEdits) {
    QSignalSpy action(&picker_, &DatePicker::Action);
    QApplication::setActiveWindow(&picker_);
    picker_.setFocus();
    EXPECT_EQ(picker_.shownText(), "6/15/2020") << "digits while it has the focus";

    QTest::keyClick(&picker_, Qt::Key_Up);
    EXPECT_EQ(action.count(), 1);
    EXPECT_NE(picker_.date(), QDate(2020, 6, 15));

    picker_.selectAll();
    QTest::keyClicks(&picker_, "7/4/1999");
    EXPECT_EQ(picker_.date(), QDate(1999, 7, 4));
    EXPECT_GE(action.count(), 2);
    picker_.clearFocus();
    EXPECT_EQ(picker_.shownText(), "July 4, 1999");
}

TEST_F(DatePickerTest, ShowsYearMonthAndDayWithinItsLimits) {
    picker_.setDate(QDate(2363, 10, 4));
    EXPECT_EQ(picker_.shownText(), "October 4, 2363") << "dates read as in the catalog";

    picker_.setFocus();
    QTest::keyClick(&picker_, Qt::Key_Up);
    EXPECT_EQ(picker_.date(), QDate(2363, 10, 4));

    picker_.setDate(QDate(1900, 1, 1));
    EXPECT_EQ(picker_.date(), QDate(1976, 4, 1));
}

TEST_F(DatePickerTest, AnUnsetPickerShowsItsUnsetTextUntilSetAgain) {
    picker_.setUnsetText("Not set");
    EXPECT_EQ(picker_.shownText(), "June 15, 2020") << "a picker holding a date shows it";

    picker_.setUnset(true);
    EXPECT_EQ(picker_.shownText(), "Not set");
    picker_.setEnabled(false);
    picker_.setDate(QDate(2021, 1, 2));
    EXPECT_EQ(picker_.shownText(), "Not set") << "a date set by code stays unshown";
    EXPECT_EQ(picker_.date(), QDate(2021, 1, 2));

    picker_.setUnset(false);
    EXPECT_EQ(picker_.shownText(), "January 2, 2021") << "also while disabled";
    EXPECT_TRUE(picker_.calendarPopup());
}

TEST_F(DatePickerTest, TheCalendarSetsADateOnlyWhenTheUserChoosesADay) {
    picker_.setUnsetText("Not set");
    picker_.setUnset(true);
    picker_.setEnabled(false);
    QSignalSpy action(&picker_, &DatePicker::Action);

    picker_.showCalendar(QDate(2021, 3, 4));
    ASSERT_TRUE(calendarShown());
    EXPECT_EQ(picker_.calendar()->calendar()->selectedDate(), QDate(2021, 3, 4));
    EXPECT_FALSE(picker_.calendar()->clearButton()->isVisibleTo(picker_.calendar()))
        << "nothing to clear";
    keyToCalendar(Qt::Key_Escape);
    EXPECT_FALSE(calendarShown());
    EXPECT_TRUE(picker_.isUnset());
    EXPECT_EQ(picker_.date(), QDate(2020, 6, 15));

    picker_.showCalendar(QDate(2021, 3, 4));
    picker_.calendar()->close();  // a click elsewhere
    EXPECT_TRUE(picker_.isUnset());
    EXPECT_EQ(action.count(), 0);

    picker_.showCalendar(QDate(2021, 3, 4));
    keyToCalendar(Qt::Key_Right);
    keyToCalendar(Qt::Key_Return);
    EXPECT_FALSE(calendarShown());
    EXPECT_FALSE(picker_.isUnset());
    EXPECT_EQ(picker_.date(), QDate(2021, 3, 5));
    EXPECT_EQ(picker_.shownText(), "March 5, 2021");
    EXPECT_EQ(action.count(), 1);

    // Choosing the day it holds changes nothing.
    picker_.showCalendar();
    keyToCalendar(Qt::Key_Return);
    EXPECT_EQ(action.count(), 1);
}

TEST_F(DatePickerTest, TheDropDownButtonAndF4OpenTheCalendarOnThePickersDate) {
    QTest::mouseClick(&picker_, Qt::LeftButton, {}, QPoint(picker_.width() - 5, 5));
    ASSERT_TRUE(calendarShown());
    EXPECT_EQ(picker_.calendar()->calendar()->selectedDate(), QDate(2020, 6, 15));
    keyToCalendar(Qt::Key_Escape);

    picker_.setFocus();
    QTest::keyClick(&picker_, Qt::Key_F4);
    EXPECT_TRUE(calendarShown());
    keyToCalendar(Qt::Key_Escape);
    EXPECT_FALSE(calendarShown());
}

TEST_F(DatePickerTest, AClearablePickerIsClearedByTheCalendarOrByErasingItsText) {
    const std::function<void()> ways[] = {
        [&] {
            picker_.showCalendar();
            ASSERT_TRUE(picker_.calendar()->clearButton()->isVisible());
            QTest::mouseClick(picker_.calendar()->clearButton(), Qt::LeftButton);
        },
        [&] {
            picker_.selectAll();
            QTest::keyClick(&picker_, Qt::Key_Backspace);
        },
        [&] {
            picker_.selectAll();
            QTest::keyClick(&picker_, Qt::Key_Delete);
        },
    };
    picker_.setUnsetText("Not set");
    picker_.setClearable(true);
    for (const auto& clear : ways) {
        picker_.setUnset(false);
        picker_.setFocus();
        QSignalSpy action(&picker_, &DatePicker::Action);
        clear();
        QTRY_VERIFY(picker_.isUnset());
        EXPECT_EQ(picker_.shownText(), "Not set");
        EXPECT_EQ(action.count(), 1);
        EXPECT_FALSE(calendarShown());
    }
}

// In the C locale the typed date has a month name, and the field refuses an empty text.
TEST_F(DatePickerTest, CutOrDeleteInTheContextMenuOverTheWholeTextClearsAClearablePicker) {
    const QLocale before;
    picker_.setUnsetText("Not set");
    picker_.setClearable(true);
    for (const auto& [locale, entry] :
         {std::pair{QLocale::c(), "Delete"}, {QLocale::c(), "Cut"}, {before, "Delete"}}) {
        SCOPED_TRACE(locale.name().toStdString() + " " + entry);
        QLocale::setDefault(locale);
        picker_.clearFocus();
        picker_.setUnset(false);
        picker_.activateWindow();
        ASSERT_TRUE(test::waitUntil([&] { return picker_.hasFocus(); }));
        QTest::mouseClick(picker_.findChild<QLineEdit*>(), Qt::LeftButton);
        QTest::keyClick(&picker_, Qt::Key_A, Qt::ControlModifier);
        QSignalSpy action(&picker_, &DatePicker::Action);
        test::chooseFromContextMenu(&picker_, entry);
        EXPECT_TRUE(test::waitUntil([&] { return picker_.isUnset(); }));
        EXPECT_EQ(picker_.shownText(), "Not set");
        EXPECT_EQ(action.count(), 1);
    }
    QLocale::setDefault(before);
}

TEST_F(DatePickerTest, APickerThatIsNotClearableKeepsItsDate) {
    picker_.setFocus();
    picker_.selectAll();
    QTest::keyClick(&picker_, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    picker_.clearFocus();
    EXPECT_FALSE(picker_.isUnset());
    EXPECT_EQ(picker_.shownText(), "June 15, 2020");
    EXPECT_EQ(picker_.date(), QDate(2020, 6, 15));
}

// An unset picker has no date to edit: a press, or a key that would change a date, drops its
// calendar down on the day the unset opening gives; Tab, Return and Escape go on to the window.
TEST_F(DatePickerTest, AnUnsetPickerOpensItsCalendarOnAPressOrADateKeyAndEditsNothing) {
    picker_.setUnsetText("Not set");
    picker_.setUnset(true);
    picker_.setUnsetOpening([] { return QDate(2021, 3, 4); });
    QSignalSpy action(&picker_, &DatePicker::Action);
    QApplication::setActiveWindow(&picker_);
    picker_.setFocus();

    const std::pair<const char*, std::function<void()>> openers[] = {
        {"press on the text",
         [&] { QTest::mouseClick(picker_.findChild<QLineEdit*>(), Qt::LeftButton); }},
        {"press on the button",
         [&] { QTest::mouseClick(&picker_, Qt::LeftButton, {}, QPoint(picker_.width() - 5, 5)); }},
        {"Up", [&] { QTest::keyClick(&picker_, Qt::Key_Up); }},
        {"Space", [&] { QTest::keyClick(&picker_, Qt::Key_Space); }},
        {"a digit", [&] { QTest::keyClick(&picker_, Qt::Key_7); }},
        {"F4", [&] { QTest::keyClick(&picker_, Qt::Key_F4); }},
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        open();
        ASSERT_TRUE(calendarShown());
        EXPECT_EQ(picker_.calendar()->calendar()->selectedDate(), QDate(2021, 3, 4));
        keyToCalendar(Qt::Key_Escape);
        EXPECT_TRUE(picker_.isUnset());
        EXPECT_EQ(picker_.shownText(), "Not set");
        picker_.setFocus();
    }

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&picker_, &press);
        EXPECT_FALSE(press.isAccepted()) << "goes on to the window";
    }
    EXPECT_FALSE(calendarShown());
    EXPECT_TRUE(picker_.isUnset());
    EXPECT_EQ(picker_.date(), QDate(2020, 6, 15));
    EXPECT_EQ(action.count(), 0);

    picker_.setEnabled(false);
    QTest::mouseClick(picker_.findChild<QLineEdit*>(), Qt::LeftButton);
    EXPECT_FALSE(calendarShown()) << "a disabled picker takes no press";
}

}  // namespace
