#include "kit/CalendarPopup.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kit {

CalendarPopup::CalendarPopup(QWidget* field)
    : QFrame(field, Qt::Popup),
      field_(field),
      calendar_(new QCalendarWidget(this)),
      clear_(new QPushButton(QStringLiteral("Clear"), this)) {
    setObjectName(QStringLiteral("calendarPopup"));
    setFrameShape(QFrame::StyledPanel);
    setAttribute(Qt::WA_WindowPropagation);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    clear_->setObjectName(QStringLiteral("clearDate"));
    clear_->setToolTip(QStringLiteral("Remove the date"));
    clear_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(calendar_);
    layout->addLayout(buttons);
    connect(calendar_, &QCalendarWidget::clicked, this, &CalendarPopup::choose);
    connect(calendar_, &QCalendarWidget::activated, this, &CalendarPopup::choose);
    connect(clear_, &QPushButton::clicked, this, [this] {
        close();
        emit cleared();
    });
}

void CalendarPopup::open(QDate selected, QDate earliest, QDate latest, bool offerClear) {
    calendar_->setDateRange(earliest, latest);
    calendar_->setSelectedDate(selected);
    calendar_->setCurrentPage(calendar_->selectedDate().year(), calendar_->selectedDate().month());
    clear_->setVisible(offerClear);
    adjustSize();
    place();
    show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

void CalendarPopup::choose(QDate date) {
    if (!isVisible()) {
        return;
    }
    close();
    emit chosen(date);
}

void CalendarPopup::place() {
    const QPoint below = field_->mapToGlobal(QPoint(0, field_->height()));
    QPoint at = below;
    if (const QScreen* screen = field_->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.y() + height() > room.bottom()) {
            at.setY(field_->mapToGlobal(QPoint()).y() - height());
        }
        at.setX(qBound(room.left(), at.x(), room.right() - width()));
    }
    move(at);
}

}  // namespace kit
