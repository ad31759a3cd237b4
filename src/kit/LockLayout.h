#pragma once

#include <QFlags>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace kit {

// The window edges a control keeps its distance to when the window is resized. A control
// locked on both left and right (or top and bottom) stretches; one locked on neither keeps
// its distance to the left (top) edge.
enum class Lock { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Locks, Lock)
Q_DECLARE_OPERATORS_FOR_FLAGS(Locks)

inline constexpr Locks LockAll = Locks(Lock::Left) | Lock::Top | Lock::Right | Lock::Bottom;

// Places controls at window coordinates (origin at the top-left corner of the window's
// content area, its contents rectangle), also controls that lie inside other controls, and moves or
// stretches them by their locks when the window changes size. A control moved or resized by code
// keeps its new place as the base of later resizes.
class LockLayout {
  public:
    explicit LockLayout(QWidget* window);

    // Places the control (already a descendant of the window, a parent before its
    // children) at the given window rectangle and keeps it there by its locks.
    void add(QWidget* control, const QRect& windowRect, Locks locks);

    // The control's rectangle in window coordinates, as the layout keeps it (its width or
    // height may be negative after the window shrank below the control's size).
    QRect windowRect(const QWidget* control) const;

    // Follows the content area's current size and place; the window calls it on every resize.
    void apply();

  private:
    struct Entry {
        QPointer<QWidget> control;
        QRect windowRect;
        Locks locks;
        QRect applied;
    };

    QPoint windowOrigin(const QWidget* parent) const;
    void adoptMovesByCode(Entry& entry) const;
    void place(Entry& entry);

    QWidget* window_;
    QSize size_;
    std::vector<Entry> entries_;
};

}  // namespace kit
