#include "shell/SystemInformation.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace shell {

bool openSystemInformation() {
    const QStringList programs = {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
                                  QStringLiteral("kinfocenter")};
    for (const QString& program : programs) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty()) {
            return QProcess::startDetached(path, {});
        }
    }
    return false;
}

}  // namespace shell
