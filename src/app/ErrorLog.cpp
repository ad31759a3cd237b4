#include "app/ErrorLog.h"

#include <cstdio>

namespace app {

void logError(const QString& line) {
    const QByteArray text = QStringLiteral("Vellotrix: %1\n").arg(line).toLocal8Bit();
    std::fputs(text.constData(), stderr);
    std::fflush(stderr);
}

}  // namespace app
