#include "kit/WindowList.h"

namespace kit {
namespace {

QList<Window*>& frontToBack() {
    static QList<Window*> windows;
    return windows;
}

}  // namespace

QList<Window*> WindowList::windows() {
    return frontToBack();
}

Window* WindowList::frontmost() {
    return frontToBack().isEmpty() ? nullptr : frontToBack().first();
}

void WindowList::add(Window* window) {
    frontToBack().append(window);
}

void WindowList::bringToFront(Window* window) {
    const qsizetype at = frontToBack().indexOf(window);
    if (at > 0) {
        frontToBack().move(at, 0);
    }
}

void WindowList::remove(Window* window) {
    frontToBack().removeAll(window);
}

}  // namespace kit
