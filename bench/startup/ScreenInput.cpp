#include "ScreenInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr unsigned int kLeftButton = 1;

}  // namespace

ScreenInput::ScreenInput() : display_(XOpenDisplay(nullptr)) {
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (display_ != nullptr &&
        !XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display_);
        display_ = nullptr;
    }
}

ScreenInput::~ScreenInput() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

bool ScreenInput::isAvailable() const {
    return display_ != nullptr;
}

void ScreenInput::click(QPoint point) {
    pressButton(point, 1);
}

void ScreenInput::doubleClick(QPoint point) {
    pressButton(point, 2);
}

void ScreenInput::typeKey(const char* key) {
    sendKey(key, true);
    sendKey(key, false);
    XFlush(display_);
}

void ScreenInput::typeKeyWithControl(const char* key) {
    sendKey("Control_L", true);
    typeKey(key);
    sendKey("Control_L", false);
    XFlush(display_);
}

void ScreenInput::pressButton(QPoint point, int times) {
    XTestFakeMotionEvent(display_, -1, point.x(), point.y(), CurrentTime);
    for (int press = 0; press < times; ++press) {
        XTestFakeButtonEvent(display_, kLeftButton, True, CurrentTime);
        XTestFakeButtonEvent(display_, kLeftButton, False, CurrentTime);
    }
    XFlush(display_);
}

void ScreenInput::sendKey(const char* key, bool down) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(key));
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
}
