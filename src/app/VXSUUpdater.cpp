#include "app/VXSUUpdater.h"

#include <QFileInfo>

#include "BuildSettings.h"
#include "kit/Prompts.h"
#include "platform/Folders.h"
#include "platform/SystemLog.h"

namespace {

const QString kProduct = QStringLiteral("Vellotrix");

void tell(const QString& message, const QString& explanation, kit::AlertIcon icon) {
    kit::Alert box;
    box.icon = icon;
    box.message = message;
    box.explanation = explanation;
    kit::Prompts::current().alert(box);
}

}  // namespace

void VXSUUpdater::log(const QString& message) {
    platform::SystemLog::write(message);
}

void VXSUUpdater::logEvent(const char* event) {
    log(QStringLiteral("VellotrixUpdate.VXSUUpdater.") + QLatin1String(event));
}

void VXSUUpdater::logError(const platform::UpdateError* error) {
    if (error != nullptr) {
        log(QStringLiteral("Errorcode: ") + QString::number(error->code));
        log(QStringLiteral("LocalizedDescription: ") + error->localizedDescription);
    }
}

void VXSUUpdater::didFindValidUpdate(const platform::AppcastItem* item) {
    logEvent("didFindValidUpdate");
    if (item != nullptr) {
        log(QStringLiteral("Title: ") + item->title);
        log(QStringLiteral("Version: ") + item->displayVersion);
    }
}

void VXSUUpdater::didFinishLoadingAppcast(const platform::Appcast*) {
    logEvent("didFinishLoadingAppcast");
}

void VXSUUpdater::updaterDidNotFindUpdate() {
    logEvent("updaterDidNotFindUpdate");
}

void VXSUUpdater::willInstallUpdate(const platform::AppcastItem*) {
    logEvent("willInstallUpdate");
}

void VXSUUpdater::didAbortWithError(const platform::UpdateError* error) {
    logEvent("didAbortWithError");
    logError(error);
}

void VXSUUpdater::didDownloadUpdate(const platform::AppcastItem*) {
    logEvent("didDownloadUpdate");
}

void VXSUUpdater::didExtractUpdate(const platform::AppcastItem*) {
    logEvent("didExtractUpdate");
}

void VXSUUpdater::failedToDownloadUpdate(const platform::AppcastItem*,
                                         const platform::UpdateError* error) {
    logEvent("failedToDownloadUpdate");
    logError(error);
}

void VXSUUpdater::willDownloadUpdate(const platform::AppcastItem*, const QUrl*) {
    logEvent("willDownloadUpdate");
}

void VXSUUpdater::willExtractUpdate(const platform::AppcastItem*) {
    logEvent("willExtractUpdate");
}

bool VXSUUpdater::offerUpdate(const platform::AppcastItem& item) {
    kit::Alert box;
    box.message = QStringLiteral("A new version of %1 is available!").arg(kProduct);
    box.explanation =
        QStringLiteral("%1 %2 is now available; you have %3. Would you like to download it now?")
            .arg(kProduct, item.displayVersion, QString::fromUtf8(build_settings::kVersion));
    box.actionCaption = QStringLiteral("Download");
    box.alternateCaption = QStringLiteral("Remind Me Later");
    return kit::Prompts::current().alert(box) == kit::AlertButton::Action;
}

QString VXSUUpdater::chooseDownloadFile(const platform::AppcastItem& item) {
    kit::FilePanel panel;
    panel.title = QStringLiteral("Save the Update");
    panel.startFolder = platform::Folders::desktop();
    panel.suggestedName = QFileInfo(item.enclosureURL.path()).fileName();
    return kit::Prompts::current().saveFile(panel);
}

void VXSUUpdater::showUpToDate() {
    tell(QStringLiteral("You're up-to-date!"),
         QStringLiteral("%1 %2 is currently the newest version available.")
             .arg(kProduct, QString::fromUtf8(build_settings::kVersion)),
         kit::AlertIcon::Note);
}

void VXSUUpdater::showUpdateError(const QString& message, const QString& explanation) {
    tell(message, explanation, kit::AlertIcon::Caution);
}

void VXSUUpdater::showDownloadSaved(const QString& file) {
    tell(QStringLiteral("The update has been downloaded and verified."),
         QStringLiteral("It was saved as %1. Quit %2 before you install it.").arg(file, kProduct),
         kit::AlertIcon::Note);
}
