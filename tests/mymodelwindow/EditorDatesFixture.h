#pragma once

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>

#include "EditorFixture.h"
#include "kit/CalendarPopup.h"
#include "kit/DatePicker.h"
#include "platform/Clock.h"

namespace test {

// The editors' today.
inline const QDate kToday(2026, 6, 1);

// Editors whose today is kToday, with the moves a person makes on a date field.
class EditorDatesTest : public EditorTest {
  protected:
    void SetUp() override {
        platform::Clock::setSourceForTesting([] { return QDateTime(kToday, QTime(9, 30)); });
        EditorTest::SetUp();
    }
    void TearDown() override {
        EditorTest::TearDown();
        platform::Clock::resetForTesting();
    }

    static QLineEdit* text(kit::DatePicker* picker) { return picker->findChild<QLineEdit*>(); }
    static void press(kit::DatePicker* picker) {
        QTest::mousePress(text(picker), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(text(picker), Qt::LeftButton, {}, QPoint(5, 5));
    }
    static bool calendarShown(const kit::DatePicker* picker) {
        return picker->calendar() != nullptr && picker->calendar()->isVisible();
    }
    static QDate calendarDay(const kit::DatePicker* picker) {
        return picker->calendar()->calendar()->selectedDate();
    }
    // A key to the calendar's day grid: Return chooses the day, Escape closes it.
    static void keyToCalendar(const kit::DatePicker* picker, Qt::Key key) {
        QTest::keyClick(picker->calendar()->calendar()->focusProxy(), key);
    }
    // Presses the picker and chooses the day its calendar opens on.
    static void pressAndChoose(kit::DatePicker* picker) {
        press(picker);
        ASSERT_TRUE(calendarShown(picker));
        keyToCalendar(picker, Qt::Key_Return);
    }
};

}  // namespace test
