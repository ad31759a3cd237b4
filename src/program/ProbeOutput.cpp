#include "program/ProbeOutput.h"

#include <chrono>
#include <cstdio>

namespace program {

void WriteProbeLine(const char* name, const QList<qint64>& numbers) {
    std::printf("%s", name);
    for (const qint64 number : numbers) {
        std::printf(" %lld", static_cast<long long>(number));
    }
    std::printf("\n");
    std::fflush(stdout);
}

void WriteProbeMoment(const char* name) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    WriteProbeLine(name, {std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()});
}

}  // namespace program
