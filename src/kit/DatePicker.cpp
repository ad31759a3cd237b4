#include "kit/DatePicker.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QStyleOptionComboBox>

#include "kit/CalendarPopup.h"

namespace kit {
namespace {

// Shown: the locale's long date without the weekday ("December 17, 2026"), as the catalog
// writes dates; without a locale, US English, the catalog's language.
QString shownFormat() {
    QLocale locale;
    if (locale.language() == QLocale::C) {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("d{4}[,.]?\\s*")));
    return format.trimmed();
}

// Typed: the locale's short date, always with four-digit years, whose fields take digits.
QString typedFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return format;
}

bool erases(const QKeyEvent& event) {
    return event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete;
}

bool opensCalendar(const QKeyEvent& event) {
    if (event.key() == Qt::Key_F4) {
        return event.modifiers() == Qt::NoModifier;
    }
    return (event.key() == Qt::Key_Down || event.key() == Qt::Key_Up) &&
           event.modifiers().testFlag(Qt::AltModifier);
}

// A key that steps or types a date.
bool changesDate(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Space:
            return true;
        default:
            return !event.text().isEmpty() && event.text().front().isDigit();
    }
}

}  // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setFocusPolicy(Qt::StrongFocus);  // the wheel gives no focus: it scrolls what the field is in
    setDisplayFormat(shownFormat());
    setCalendarPopup(true);
    QPalette readable = lineEdit()->palette();
    const QColor faint = readable.color(QPalette::Active, QPalette::PlaceholderText);
    readable.setColor(QPalette::Disabled, QPalette::Text, faint);
    readable.setColor(QPalette::Disabled, QPalette::PlaceholderText, faint);
    lineEdit()->setPalette(readable);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (userEditDepth_ > 0) {
            emit Action();
        }
    });
    // Erasing the whole text asks for no date; the field is set again once the edit is over.
    connect(
        lineEdit(), &QLineEdit::textEdited, this,
        [this](const QString& text) {
            if (text.trimmed().isEmpty()) {
                clearAsUser();
            }
        },
        Qt::QueuedConnection);
    installEventFilter(this);
    lineEdit()->installEventFilter(this);
}

template <typename Edit>
void DatePicker::asUser(Edit edit) {
    ++userEditDepth_;
    edit();
    --userEditDepth_;
}

void DatePicker::stepBy(int steps) {
    asUser([&] { QDateEdit::stepBy(steps); });
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    if (unset_) {
        keyPressWhileUnset(event);
        return;
    }
    if (opensCalendar(*event)) {
        showCalendar();
        return;
    }
    if (clearable_ && erases(*event) && wholeTextSelected()) {
        clearAsUser();
        return;
    }
    asUser([&] { QDateEdit::keyPressEvent(event); });
}

// Return, Escape and the rest go on to the window, for its default and cancel buttons.
void DatePicker::keyPressWhileUnset(QKeyEvent* event) {
    if (opensCalendar(*event) || changesDate(*event)) {
        showCalendar();
        return;
    }
    event->ignore();
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onDropDownButton(event->position().toPoint())) {
        event->accept();
        showCalendar();
        return;
    }
    QDateEdit::mousePressEvent(event);
}

void DatePicker::wheelEvent(QWheelEvent* event) {
    if (unset_) {
        event->ignore();
        return;
    }
    asUser([&] { QDateEdit::wheelEvent(event); });
}

// While the field has the focus its date reads in digits, which typing can replace.
void DatePicker::focusInEvent(QFocusEvent* event) {
    setDisplayFormat(typedFormat());
    showUnsetOrDate();
    QDateEdit::focusInEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    asUser([&] { QDateEdit::focusOutEvent(event); });
    if (event->reason() == Qt::PopupFocusReason) {
        return;  // its menu or calendar keeps the field's text and selection as they are
    }
    setDisplayFormat(shownFormat());
    showUnsetOrDate();
}

// An unset picker has no text to cut, copy or replace.
void DatePicker::contextMenuEvent(QContextMenuEvent* event) {
    if (unset_) {
        return;
    }
    asUser([&] { QDateEdit::contextMenuEvent(event); });
}

// A clearable field lets its whole text be erased (the context menu's Cut or Delete), which
// asks for no date; a date whose text has a month name would otherwise refuse it. An unset
// field holds no text.
QValidator::State DatePicker::validate(QString& input, int& position) const {
    if ((clearable_ || unset_) && input.isEmpty()) {
        return QValidator::Intermediate;
    }
    return QDateEdit::validate(input, position);
}

bool DatePicker::wholeTextSelected() const {
    const QLineEdit& text = *lineEdit();
    return text.hasSelectedText() && text.selectedText() == text.text();
}

void DatePicker::inputMethodEvent(QInputMethodEvent* event) {
    if (unset_) {
        return;
    }
    asUser([&] { QDateEdit::inputMethodEvent(event); });
}

// The unset text is the field's placeholder, drawn in the placeholder colour of each
// appearance.
void DatePicker::setUnsetText(const QString& text) {
    lineEdit()->setPlaceholderText(text);
}

void DatePicker::setUnset(bool unset) {
    unset_ = unset;
    showUnsetOrDate();
}

QString DatePicker::shownText() const {
    return unset_ ? lineEdit()->placeholderText() : lineEdit()->text();
}

void DatePicker::showCalendar(QDate opening) {
    if (calendar_ == nullptr) {
        calendar_ = new CalendarPopup(this);
        connect(calendar_, &CalendarPopup::chosen, this, &DatePicker::takeChosenDate);
        connect(calendar_, &CalendarPopup::cleared, this, &DatePicker::clearAsUser);
    }
    if (!opening.isValid()) {
        opening = unset_ && unsetOpening_ ? unsetOpening_() : date();
    }
    calendar_->open(opening, minimumDate(), maximumDate(), clearable_ && !unset_);
}

// The chosen day sets an unset picker even when it is the date the picker already had.
void DatePicker::takeChosenDate(QDate chosen) {
    const bool wasUnset = unset_;
    const QDate before = date();
    unset_ = false;
    setDate(chosen);
    showUnsetOrDate();
    if (wasUnset || date() != before) {
        emit Action();
    }
}

void DatePicker::clearAsUser() {
    if (!clearable_ || unset_) {
        showUnsetOrDate();
        return;
    }
    setUnset(true);
    emit Action();
}

QString DatePicker::textFromDateTime(const QDateTime& dateTime) const {
    return unset_ ? QString() : QDateEdit::textFromDateTime(dateTime);
}

void DatePicker::showUnsetOrDate() {
    const QString text = textFromDateTime(dateTime());
    if (lineEdit()->text() != text) {
        lineEdit()->setText(text);
    }
}

bool DatePicker::onDropDownButton(QPoint position) const {
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return calendarPopup() && style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, position,
                                                             this) == QStyle::SC_ComboBoxArrow;
}

// A press on an unset picker, on its text or its button, drops the calendar down. Presses on
// the text part go to the inner line edit first.
bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && unset_ && isEnabled() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showCalendar();
        return true;
    }
    return QDateEdit::eventFilter(watched, event);
}

}  // namespace kit
