#pragma once

#include <QDate>
#include <QFrame>

class QCalendarWidget;
class QPushButton;

namespace kit {

// The month calendar that drops down under a date field. A click on a day, or Return,
// chooses that day; Escape or a click elsewhere closes it choosing nothing. Its Clear
// button, offered on request, chooses no date.
class CalendarPopup : public QFrame {
    Q_OBJECT

  public:
    explicit CalendarPopup(QWidget* field);

    // Shows the calendar under the field (above it where the screen ends), on the month
    // of the selected day.
    void open(QDate selected, QDate earliest, QDate latest, bool offerClear);

    QCalendarWidget* calendar() const { return calendar_; }
    QPushButton* clearButton() const { return clear_; }

  signals:
    void chosen(QDate date);
    void cleared();

  private:
    void choose(QDate date);
    void place();

    QWidget* field_;
    QCalendarWidget* calendar_;
    QPushButton* clear_;
};

}  // namespace kit
