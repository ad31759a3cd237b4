#include "kit/ScrollingPage.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>

namespace kit {
namespace {

// Room kept around a control scrolled into view.
constexpr int kFocusMargin = 8;

}  // namespace

ScrollingPage::ScrollingPage(QWidget* page, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(0, 0, 0, 0);  // lays the viewport out without the frame, also while hidden
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    setWidget(page);
    page->setAutoFillBackground(false);  // the window's background shows through
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* focused) { showFocused(focused); });
    qApp->installEventFilter(this);
}

// The page's controls give up the focus while they are destroyed, after this part is gone.
ScrollingPage::~ScrollingPage() {
    disconnect(focusWatch_);
    qApp->removeEventFilter(this);
}

int ScrollingPage::scrollBarExtent() const {
    return verticalScrollBar()->sizeHint().width();
}

void ScrollingPage::showFocused(QWidget* focused) {
    if (focused != nullptr && widget() != nullptr && widget()->isAncestorOf(focused)) {
        ensureWidgetVisible(focused, kFocusMargin, kFocusMargin);
    }
}

bool ScrollingPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && passesWheelToPage(watched)) {
        QCoreApplication::sendEvent(viewport(), event);
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

// A closed pop-up menu or a date or number field, or its text part, never takes the wheel from
// its page, with or without the focus: turned to scroll the page, it would change a value
// unseen.
bool ScrollingPage::passesWheelToPage(QObject* watched) const {
    const auto holdsValue = [](const QWidget* control) {
        return qobject_cast<const QComboBox*>(control) != nullptr ||
               qobject_cast<const QAbstractSpinBox*>(control) != nullptr;
    };
    const auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr || widget() == nullptr || !widget()->isAncestorOf(control)) {
        return false;
    }
    return holdsValue(control) || holdsValue(control->parentWidget());
}

}  // namespace kit
