#include "kit/Window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "kit/WindowList.h"

namespace kit {

Window::Window(QWidget* parent) : QWidget(parent, Qt::Window), layout_(this) {
    setAttribute(Qt::WA_DeleteOnClose);
    WindowList::add(this);
}

Window::~Window() {
    WindowList::remove(this);
}

void Window::place(QWidget* control, const QRect& windowRect, Locks locks) {
    layout_.add(control, windowRect, locks);
}

void Window::moveContentTo(int left, int top) {
    setGeometry(left, top, width(), height());
}

void Window::centerOnPrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout_.apply();
}

void Window::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    emit Moved();
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        WindowList::bringToFront(this);
    }
}

void Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) {
        return;
    }
    if (isActiveWindow()) {
        WindowList::bringToFront(this);
        emit Activate();
    } else {
        emit Deactivate();
    }
}

void Window::closeEvent(QCloseEvent* event) {
    if (cancelClose_ && cancelClose_()) {
        event->ignore();
        return;
    }
    emit Close();
    WindowList::remove(this);
    event->accept();
}

}  // namespace kit
