#pragma once

#include <QDateTime>
#include <functional>

namespace platform {

// The program's one source of the current time, so tests can fix it.
class Clock {
  public:
    static QDateTime now();
    static void setSourceForTesting(std::function<QDateTime()> source);
    static void resetForTesting();
};

}  // namespace platform
