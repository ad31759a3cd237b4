#include "specsheet/PageHandover.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/Folders.h"

namespace specsheet {

QString PageHandoverFile() {
    return platform::Folders::applicationCaches() + QStringLiteral("/details.tmp");
}

bool WritePageHandover(const QString& body) {
    if (!QDir().mkpath(platform::Folders::applicationCaches())) {
        return false;
    }
    QSaveFile file(PageHandoverFile());
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(body.toUtf8());
    return file.commit();
}

std::optional<QString> TakePageHandover() {
    QFile file(PageHandoverFile());
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QString body = QString::fromUtf8(file.readAll());
    file.close();
    file.remove();
    return body;
}

}  // namespace specsheet
