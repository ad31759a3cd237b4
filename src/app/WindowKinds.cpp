#include "app/WindowKinds.h"

#include "app/Application.h"
#include "app/ProductName.h"
#include "app/WindowTabHost.h"
#include "kit/Window.h"
#include "kit/WindowList.h"
#include "store/plistText.h"

namespace app {

bool isWindowOfKind(const kit::Window* window, QRgb marker) {
    return window != nullptr && window->markerColor().isValid() &&
           window->markerColor().rgb() == marker;
}

kit::Window* firstWindowOfKind(QRgb marker) {
    for (kit::Window* window : kit::WindowList::windows()) {
        if (isWindowOfKind(window, marker)) {
            return window;
        }
    }
    return nullptr;
}

kit::Window* findWindow(const QString& title, QRgb marker) {
    for (kit::Window* window : kit::WindowList::windows()) {
        if (plistText::EqualsIgnoringCase(window->windowTitle(), title) &&
            isWindowOfKind(window, marker)) {
            return window;
        }
    }
    return nullptr;
}

kit::Window* findWindowTitled(const QString& title) {
    for (kit::Window* window : kit::WindowList::windows()) {
        if (plistText::EqualsIgnoringCase(window->windowTitle(), title)) {
            return window;
        }
    }
    return nullptr;
}

kit::Window* mainWindowByTitle() {
    return findWindowTitled(QString::fromLatin1(kProductName));
}

void bringForward(kit::Window* window) {
    if (window == nullptr) {
        return;
    }
    if (WindowTabHost* host = WindowTabHost::of(window)) {
        host->setCurrentWidget(window);
        App().ShowCompositeWindow(host);
        return;
    }
    App().ShowCompositeWindow(window);
}

}  // namespace app
