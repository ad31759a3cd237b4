#pragma once

#include <QString>
#include <functional>

namespace platform {

// The system log. Each write is one entry, its text unchanged; tests put their own sink in
// place.
class SystemLog {
  public:
    using Sink = std::function<void(const QString& entry)>;

    static void write(const QString& entry);
    // An empty sink restores syslog(3).
    static void setSink(Sink sink);
};

}  // namespace platform
