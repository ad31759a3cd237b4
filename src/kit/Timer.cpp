#include "kit/Timer.h"

#include <cstdio>
#include <exception>

namespace kit {

Timer::Timer(int periodMs, Mode mode, QObject* parent) : QTimer(parent) {
    setInterval(periodMs);
    connect(this, &QTimer::timeout, this, &Timer::fire);
    setMode(mode);
}

Timer::Mode Timer::mode() const {
    if (!isActive()) {
        return Mode::Off;
    }
    return isSingleShot() ? Mode::Single : Mode::Multiple;
}

void Timer::setMode(Mode mode) {
    if (mode == Mode::Off) {
        stop();
        return;
    }
    setSingleShot(mode == Mode::Single);
    start();
}

// An error of a handler ends that one firing; the timer goes on.
void Timer::fire() {
    try {
        emit Action();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "timer %s: %s\n", qPrintable(objectName()), error.what());
    }
}

}  // namespace kit
