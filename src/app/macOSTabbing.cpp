#include "app/macOSTabbing.h"

#include <QVariant>
#include <QWidget>

#include "app/WindowTabHost.h"
#include "kit/Window.h"

namespace macOSTabbing {
namespace {

constexpr char kTabbingModeProperty[] = "vellotrixTabbingMode";

}  // namespace

void setTabbingMode(QWidget* window, TabbingMode mode) {
    if (window != nullptr) {
        window->setProperty(kTabbingModeProperty, static_cast<int>(mode));
    }
}

TabbingMode tabbingMode(const QWidget* window) {
    if (window == nullptr) {
        return TabbingMode::Automatic;
    }
    return static_cast<TabbingMode>(window->property(kTabbingModeProperty).toInt());
}

void addTabbedWindow(kit::Window* window, kit::Window* newWindow, int ordering) {
    if (window == nullptr || newWindow == nullptr || window == newWindow ||
        tabbingMode(window) == TabbingMode::Disallowed ||
        tabbingMode(newWindow) == TabbingMode::Disallowed) {
        return;
    }
    app::WindowTabHost* host = app::WindowTabHost::of(window);
    if (host == nullptr) {
        host = app::WindowTabHost::around(window);
    }
    host->insertWindow(newWindow, window, ordering);
}

void addNewWindowForTabEvent(kit::Window* window, const newWindowForTabDelegate& delegate) {
    macOSTabbingSupport::patchObjectEvent(
        window, QString::fromLatin1(kNewWindowForTab), &handleNewTabEvent,
        [delegate](QWidget* object) {
            if (auto* sender = qobject_cast<kit::Window*>(object)) {
                delegate(sender);
            }
        });
}

void handleNewTabEvent(macOSTabbingSupport::NativeObject receiver, const QString& selector) {
    QWidget* object = nullptr;
    macOSTabbingSupport::Delegate delegate;
    if (macOSTabbingSupport::getObjectAndDelegate(receiver, selector, object, delegate)) {
        delegate(object);
    }
}

}  // namespace macOSTabbing
