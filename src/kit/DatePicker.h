#pragma once

#include <QDateEdit>
#include <QMouseEvent>
#include <functional>

namespace kit {

class CalendarPopup;

// A date field showing the day, the month's name and the year (in digits while it has the
// focus, for typing), with a calendar that drops down from its button (or F4, Alt+Down). Action
// reports the user's changes only: dates set by code, and dates moved into a new range, are not
// edits.
//
// A picker may hold no date: it is then unset and shows its unset text in place of its date.
// An unset picker takes the focus like any field, but has nothing to edit: a press on it, or a
// key that would change a date (the arrows, Space, a digit, F4), drops the calendar down, where
// a chosen day sets it. A clearable picker is unset by the user with the calendar's Clear
// button or by erasing its whole text (Backspace or Delete over the selection, or Cut or
// Delete in its context menu); that too is an Action.
class DatePicker : public QDateEdit {
    Q_OBJECT

  public:
    explicit DatePicker(QWidget* parent = nullptr);

    void setUnsetText(const QString& text);
    void setUnset(bool unset);
    bool isUnset() const { return unset_; }
    void setClearable(bool clearable) { clearable_ = clearable; }
    // What the field shows: the date, or the unset text while unset.
    QString shownText() const;

    // The day the calendar of an unset picker opens on; without one, the picker's date.
    void setUnsetOpening(std::function<QDate()> day) { unsetOpening_ = std::move(day); }

    // Drops the calendar down on the day given (else the picker's date, or the unset opening
    // day), also while the picker is disabled; the picker's date changes only when the user
    // chooses one.
    void showCalendar(QDate opening = {});
    CalendarPopup* calendar() const { return calendar_; }

  signals:
    void Action();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void stepBy(int steps) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QString textFromDateTime(const QDateTime& dateTime) const override;
    QValidator::State validate(QString& input, int& position) const override;

  private:
    template <typename Edit>
    void asUser(Edit edit);

    bool onDropDownButton(QPoint position) const;
    bool wholeTextSelected() const;
    void keyPressWhileUnset(QKeyEvent* event);
    void takeChosenDate(QDate date);
    void clearAsUser();
    void showUnsetOrDate();

    int userEditDepth_ = 0;
    bool unset_ = false;
    bool clearable_ = false;
    CalendarPopup* calendar_ = nullptr;
    std::function<QDate()> unsetOpening_;
};

}  // namespace kit
