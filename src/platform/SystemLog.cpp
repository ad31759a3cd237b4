#include "platform/SystemLog.h"

#include <syslog.h>

namespace platform {
namespace {

SystemLog::Sink& sink() {
    static SystemLog::Sink current;
    return current;
}

}  // namespace

void SystemLog::write(const QString& entry) {
    if (sink()) {
        sink()(entry);
        return;
    }
    syslog(LOG_NOTICE, "%s", entry.toUtf8().constData());
}

void SystemLog::setSink(Sink newSink) {
    sink() = std::move(newSink);
}

}  // namespace platform
