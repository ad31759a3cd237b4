#include "mymodels/UserDocument.h"

#include <QFile>
#include <QFileInfo>

#include "platform/Clock.h"
#include "seams/Seams.h"
#include "store/VXError.h"

namespace mymodels {
namespace {

// The document on the file, or nothing when the file could not be read.
std::unique_ptr<plist> readDocument(const QString& file) {
    try {
        auto document = std::make_unique<plist>(file);
        if (!document->error()) {
            return document;
        }
    } catch (const VXError&) {
        // could not be opened: treated as unreadable
    }
    return nullptr;
}

// A free dated name beside the file.
QString freeSetAsideName(const QString& file) {
    const QDateTime now = platform::Clock::now();
    QString candidate = setAsideName(file, now);
    for (int copy = 2; QFileInfo::exists(candidate); ++copy) {
        candidate = setAsideName(file, now, copy);
    }
    return candidate;
}

void setAside(const QString& file) {
    const QString target = freeSetAsideName(file);
    if (!QFile::rename(file, target)) {
        throw VXError(QStringLiteral("Could not read ") + file +
                      QStringLiteral(" and could not set it aside"));
    }
    seams::registry().alertUnreadableFile(file, target);
}

}  // namespace

QString setAsideName(const QString& file, const QDateTime& moment, int copy) {
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString number = copy > 1 ? u'-' + QString::number(copy) : QString();
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral("-unreadable-") +
           moment.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + number + suffix;
}

std::unique_ptr<plist> readOrSetAside(const QString& file) {
    if (auto document = readDocument(file)) {
        return document;
    }
    setAside(file);
    return nullptr;
}

std::unique_ptr<plist> openUserDocument(const QString& file) {
    if (QFileInfo::exists(file)) {
        if (auto document = readOrSetAside(file)) {
            return document;
        }
    }
    return std::make_unique<plist>(file);
}

}  // namespace mymodels
