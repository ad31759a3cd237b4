#include "kit/LockLayout.h"

#include <algorithm>

namespace kit {
namespace {

// Moves or stretches one axis: `start` and `length` by the change of the window's extent.
void follow(int& start, int& length, int change, bool lockStart, bool lockEnd) {
    if (lockStart && lockEnd) {
        length += change;
    } else if (lockEnd) {
        start += change;
    }
}

}  // namespace

LockLayout::LockLayout(QWidget* window) : window_(window), size_(window->contentsRect().size()) {}

void LockLayout::add(QWidget* control, const QRect& windowRect, Locks locks) {
    apply();
    Entry entry{control, windowRect, locks, {}};
    place(entry);
    entries_.push_back(entry);
}

QRect LockLayout::windowRect(const QWidget* control) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [control](const Entry& e) { return e.control == control; });
    return found == entries_.end() ? QRect() : found->windowRect;
}

void LockLayout::apply() {
    const QSize size = window_->contentsRect().size();
    const int dx = size.width() - size_.width();
    const int dy = size.height() - size_.height();
    size_ = size;
    std::erase_if(entries_, [](const Entry& e) { return e.control.isNull(); });
    for (Entry& entry : entries_) {
        adoptMovesByCode(entry);
        QRect& r = entry.windowRect;
        int left = r.left(), width = r.width(), top = r.top(), height = r.height();
        follow(left, width, dx, entry.locks.testFlag(Lock::Left),
               entry.locks.testFlag(Lock::Right));
        follow(top, height, dy, entry.locks.testFlag(Lock::Top),
               entry.locks.testFlag(Lock::Bottom));
        r = QRect(left, top, width, height);
        place(entry);
    }
}

QPoint LockLayout::windowOrigin(const QWidget* parent) const {
    const QPoint inWindow = parent == window_ ? QPoint() : parent->mapTo(window_, QPoint());
    return inWindow - window_->contentsRect().topLeft();
}

void LockLayout::adoptMovesByCode(Entry& entry) const {
    const QRect now = entry.control->geometry();
    if (now != entry.applied) {
        entry.windowRect = now.translated(windowOrigin(entry.control->parentWidget()));
    }
}

void LockLayout::place(Entry& entry) {
    const QRect& r = entry.windowRect;
    const QPoint origin = windowOrigin(entry.control->parentWidget());
    entry.control->setGeometry(r.left() - origin.x(), r.top() - origin.y(), std::max(0, r.width()),
                               std::max(0, r.height()));
    entry.applied = entry.control->geometry();
}

}  // namespace kit
