#include "mainwindow/imSplitter.h"

#include <QCursor>
#include <QMouseEvent>

imSplitter::imSplitter(QWidget* parent) : kit::Canvas(parent) {
    connect(this, &kit::Canvas::Paint, this, &imSplitter::paintBar);
}

void imSplitter::Event_Open() {
    IsHorizontalSplitter = height() < width();
    setCursor(IsHorizontalSplitter ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    mIsDockedPosition = imSplitterIs::NotDocked;
    emit Open();
}

void imSplitter::AddControl(QWidget* control, bool before) {
    (before ? CtrlArrayBefore : CtrlArrayAfter).emplace_back(control);
}

void imSplitter::AddControlNoResize(QWidget* control, bool before) {
    (before ? CtrlArrayBeforeNoResize : CtrlArrayAfterNoResize).emplace_back(control);
}

void imSplitter::MoveSplitter(qint64 dx, qint64 dy) {
    if (dx == 0 && dy == 0) {
        return;
    }
    const qint64 position = contentPosition() + (IsHorizontalSplitter ? dy : dx);
    if (position < MinBeforeArea || position > contentExtent() - MinAfterArea) {
        return;
    }
    if (IsHorizontalSplitter) {
        move(x(), y() + static_cast<int>(dy));
    } else {
        move(x() + static_cast<int>(dx), y());
    }
    emit SplitterMoved(x(), y());
    recordPointer();
    if (mIsDocked) {
        mIsDocked = false;
        emit Undocked(mIsDockedPosition == imSplitterIs::DockedBefore);
        mIsDockedPosition = imSplitterIs::NotDocked;
    }
    AdjustControlsBefore(dx, dy);
    AdjustControlsBeforeNoResize(dx, dy);
    AdjustControlsAfter(dx, dy);
    AdjustControlsAfterNoResize(dx, dy);
}

void imSplitter::Dock(bool before) {
    if (mIsDocked) {
        return;
    }
    const qint64 distance =
        (before ? MinBeforeArea : contentExtent() - MinAfterArea) - contentPosition();
    if (IsHorizontalSplitter) {
        MoveSplitter(0, distance);
    } else {
        MoveSplitter(distance, 0);
    }
    mIsDocked = true;
    mIsDockedPosition = before ? imSplitterIs::DockedBefore : imSplitterIs::DockedAfter;
    emit Docked(before);
}

void imSplitter::mousePressEvent(QMouseEvent* event) {
    pointer_ = event->globalPosition().toPoint();
    gesture_ = true;
    recordPointer();
    emit MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
    event->accept();
}

void imSplitter::mouseMoveEvent(QMouseEvent* event) {
    if (!gesture_) {
        return;
    }
    pointer_ = event->globalPosition().toPoint();
    MoveSplitter(pointer_.x() - lastX, pointer_.y() - lastY);
    emit MouseDrag(event->position().toPoint().x(), event->position().toPoint().y());
}

void imSplitter::mouseReleaseEvent(QMouseEvent* event) {
    gesture_ = false;
    emit MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
    if (mIsDocked) {
        return;
    }
    const qint64 position = contentPosition();
    if (position < DockBeforeSize) {
        Dock(true);
    } else if (contentExtent() - DockAfterSize < position) {
        Dock(false);
    }
}

void imSplitter::mouseDoubleClickEvent(QMouseEvent* event) {
    if (mIsDocked) {
        return;
    }
    if (DoubleClickAction == 1) {
        Dock(true);
    } else if (DoubleClickAction == 2) {
        Dock(false);
    }
    emit DoubleClick(event->position().toPoint().x(), event->position().toPoint().y());
}

void imSplitter::paintBar(QPainter& g) {
    if (HasBackColor) {
        g.fillRect(0, 0, width(), height(), mBackColor);
    }
}

void imSplitter::recordPointer() {
    const QPoint pointer = gesture_ ? pointer_ : QCursor::pos();
    lastX = pointer.x();
    lastY = pointer.y();
}

qint64 imSplitter::contentPosition() const {
    const QPoint at = mapTo(window(), QPoint()) - window()->contentsRect().topLeft();
    return IsHorizontalSplitter ? at.y() : at.x();
}

qint64 imSplitter::contentExtent() const {
    const QSize content = window()->contentsRect().size();
    return IsHorizontalSplitter ? content.height() : content.width();
}

void imSplitter::AdjustControlsBefore(qint64 dx, qint64 dy) {
    for (const auto& control : CtrlArrayBefore) {
        if (control) {
            resizeBy(control, IsHorizontalSplitter ? 0 : dx, IsHorizontalSplitter ? dy : 0);
        }
    }
}

void imSplitter::AdjustControlsAfter(qint64 dx, qint64 dy) {
    for (const auto& control : CtrlArrayAfter) {
        if (control) {
            const qint64 along = IsHorizontalSplitter ? dy : dx;
            moveBy(control, IsHorizontalSplitter ? 0 : along, IsHorizontalSplitter ? along : 0);
            resizeBy(control, IsHorizontalSplitter ? 0 : -along, IsHorizontalSplitter ? -along : 0);
        }
    }
}

void imSplitter::AdjustControlsAfterNoResize(qint64 dx, qint64 dy) {
    for (const auto& control : CtrlArrayAfterNoResize) {
        if (control) {
            moveBy(control, IsHorizontalSplitter ? 0 : dx, IsHorizontalSplitter ? dy : 0);
        }
    }
}

void imSplitter::AdjustControlsBeforeNoResize(qint64 dx, qint64 dy) {
    for (const auto& control : CtrlArrayBeforeNoResize) {
        if (control) {
            moveBy(control, IsHorizontalSplitter ? 0 : dx, IsHorizontalSplitter ? dy : 0);
        }
    }
}

void imSplitter::moveBy(QWidget* control, qint64 dx, qint64 dy) {
    control->move(control->x() + static_cast<int>(dx), control->y() + static_cast<int>(dy));
}

void imSplitter::resizeBy(QWidget* control, qint64 dw, qint64 dh) {
    control->resize(control->width() + static_cast<int>(dw),
                    control->height() + static_cast<int>(dh));
}
