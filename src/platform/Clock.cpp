#include "platform/Clock.h"

namespace platform {
namespace {
std::function<QDateTime()>& source() {
    static std::function<QDateTime()> current;
    return current;
}
}  // namespace

QDateTime Clock::now() {
    return source() ? source()() : QDateTime::currentDateTime();
}

void Clock::setSourceForTesting(std::function<QDateTime()> newSource) {
    source() = std::move(newSource);
}

void Clock::resetForTesting() {
    source() = nullptr;
}

}  // namespace platform
