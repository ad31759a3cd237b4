// Local backup copies of the iCloud document, at most one per 30 days.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "mymodels/UserDataKeys.h"
#include "mymodels/VXCloud.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "store/GenerateUUID.h"
#include "store/Preferences.h"

namespace VXCloud {
namespace {

constexpr qint64 backupPeriodSeconds = 2'592'000;  // 30 days

QString sqlDate(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Writes the bytes under the name in the folder through a temporary file beside it, and
// never over an existing file.
bool writeNewFile(const QByteArray& content, const QString& folder, const QString& name) {
    QTemporaryFile temporary(folder + QStringLiteral("/.backup-XXXXXX"));
    if (!temporary.open() || temporary.write(content) != content.size() || !temporary.flush()) {
        return false;
    }
    temporary.close();
    return QFile::rename(temporary.fileName(), folder + u'/' + name);
}

}  // namespace

void CheckBackup() {
    const QDateTime now = platform::Clock::now();
    const QString today = sqlDate(now.date());
    const QDate lastBackup =
        QDate::fromString(store::preferences().string(UserDataPreferences::LastiCloudBackup, today),
                          QStringLiteral("yyyy-MM-dd"));
    if (!lastBackup.isValid()) {
        // A date that cannot be read would stop every later backup: start the period anew.
        store::preferences().setString(UserDataPreferences::LastiCloudBackup, today);
        return;
    }
    const QDateTime midnight(lastBackup, QTime(0, 0));  // local time
    if (midnight.msecsTo(now) <= backupPeriodSeconds * 1000) {
        return;
    }
    const std::optional<QString> cloudFile = ICloudDocument();
    if (cloudFile && BackupFileLocally(*cloudFile, platform::Folders::applicationFolder())) {
        store::preferences().setString(UserDataPreferences::LastiCloudBackup, today);
    }
}

bool BackupFileLocally(const QString& file, const QString& folder) {
    QFile source(file);
    if (file.isEmpty() || !QFileInfo(file).isFile() || !source.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString name = InfoWindowMethods::VXGenerateUUID() + QStringLiteral("-backup-") +
                         QFileInfo(file).fileName();
    return writeNewFile(source.readAll(), folder, name);
}

}  // namespace VXCloud
