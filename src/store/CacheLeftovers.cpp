#include "store/CacheLeftovers.h"

#include <QDir>
#include <QRegularExpression>

namespace store {
namespace {

// QTemporaryFile puts six letters or digits in place of "XXXXXX".
const QString kRandom = QStringLiteral("[A-Za-z0-9]{6}");

// The page handover and one being written, a large page for the web view, a binary
// document's working copy and a save of one killed half-way, a report intake being written
// (named as earlier versions named it, too).
const QRegularExpression& leftoverName() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("details\\.tmp|details\\.%1|page-%1\\.html|%1-(?!.*\\.lockfile$).+|"
                       ".+\\.%1\\.vxsave|systemprofile\\.plist\\.%1")
            .arg(kRandom)));
    return pattern;
}

}  // namespace

void RemoveCacheLeftovers(const QString& cachesFolder) {
    QDir folder(cachesFolder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (leftoverName().match(name).hasMatch()) {
            folder.remove(name);
        }
    }
}

}  // namespace store
