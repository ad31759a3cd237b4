#include "app/VellotrixUpdate.h"

#include <QUrl>

#include "BuildSettings.h"
#include "shell/AlertDialogs.h"

namespace VellotrixUpdate {

bool InitializeSparkle() {
    if (!platform::Updater::load()) {
        AlertDialogs::AWFileAlert();
        return false;
    }
    VXUpdate = std::make_unique<VXSUUpdater>();
    VXUpdate->setFeedURL(
        QUrl(QString::fromUtf8(build_settings::kUpdateServer) + QStringLiteral("/appcast-b.xml")));
    VXUpdate->setAutomaticallyChecksForUpdates(false);
    VXUpdate->setCurrentVersion(
        QVersionNumber::fromString(QString::fromUtf8(build_settings::kVersion)));
    VXUpdate->setPublicKey(QByteArray::fromBase64(build_settings::kUpdatePublicKey));
    return true;
}

}  // namespace VellotrixUpdate
