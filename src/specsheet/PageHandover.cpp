#include "specsheet/PageHandover.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cstdio>

#include "platform/Folders.h"

namespace specsheet {

QString PageHandoverFile() {
    return platform::Folders::applicationCaches() + QStringLiteral("/details.tmp");
}

// Written beside the old file and renamed over it, so a reader finds the old page or the
// new one, never a part. The page is scratch data: it is not synced to disk, which would
// cost more than building it.
bool WritePageHandover(const QString& body) {
    const QString folder = platform::Folders::applicationCaches();
    if (!QDir().mkpath(folder)) {
        return false;
    }
    QTemporaryFile file(folder + QStringLiteral("/details.XXXXXX"));
    const QByteArray bytes = body.toUtf8();
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        return false;
    }
    return std::rename(QFile::encodeName(file.fileName()).constData(),
                       QFile::encodeName(PageHandoverFile()).constData()) == 0;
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
