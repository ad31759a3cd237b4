#include "shell/WindowCommands.h"

#include <QWidget>

#include "kit/Window.h"
#include "kit/WindowList.h"

namespace shell {

QWidget* frontmostWindow() {
    for (kit::Window* window : kit::WindowList::windows()) {
        if (window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

bool minimizeFrontmostWindow() {
    QWidget* window = frontmostWindow();
    if (window == nullptr) {
        return false;
    }
    window->showMinimized();
    return true;
}

bool zoomFrontmostWindow() {
    QWidget* window = frontmostWindow();
    if (window == nullptr) {
        return false;
    }
    if (window->isMaximized()) {
        window->showNormal();
    } else {
        window->showMaximized();
    }
    return true;
}

}  // namespace shell
