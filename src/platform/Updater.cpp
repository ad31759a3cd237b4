#include "platform/Updater.h"

#include <QSaveFile>
#include <atomic>

#include "platform/UpdateSignature.h"

namespace platform {
namespace {

std::atomic<bool> loadable = true;

bool isSecure(const QUrl& url) {
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

UpdateError insecure(const QUrl& url) {
    return {Updater::kInsecureConnection,
            QStringLiteral("The address %1 does not use a secure connection (HTTPS).")
                .arg(url.toString())};
}

bool writeFile(const QString& file, const QByteArray& data) {
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.commit();
}

}  // namespace

bool Updater::load() {
    return loadable.load();
}

void Updater::setLoadable(bool on) {
    loadable.store(on);
}

void Updater::checkForUpdates() {
    check(false);
}

void Updater::checkForUpdatesInBackground() {
    check(true);
}

void Updater::check(bool background) {
    if (!isSecure(feedURL_)) {
        abort(insecure(feedURL_), background);
        return;
    }
    UpdateNetwork::current().get(feedURL_, [this, background](const DownloadResult& result) {
        feedArrived(result, background);
    });
}

void Updater::feedArrived(const DownloadResult& result, bool background) {
    if (result.errorCode) {
        abort({*result.errorCode, result.errorDescription}, background);
        return;
    }
    const std::optional<Appcast> appcast = Appcast::parse(result.body);
    if (!appcast) {
        abort({kFeedUnreadable, QStringLiteral("The update information could not be read.")},
              background);
        return;
    }
    didFinishLoadingAppcast(&*appcast);
    const std::optional<AppcastItem> update = appcast->newerThan(currentVersion_);
    if (!update) {
        updaterDidNotFindUpdate();
        if (!background) {
            showUpToDate();
        }
        return;
    }
    didFindValidUpdate(&*update);
    if (offerUpdate(*update)) {
        download(*update);
    }
}

void Updater::abort(const UpdateError& error, bool background) {
    didAbortWithError(&error);
    if (!background) {
        showUpdateError(QStringLiteral("Update Error!"), error.localizedDescription);
    }
}

void Updater::download(const AppcastItem& item) {
    if (!isSecure(item.enclosureURL)) {
        abort(insecure(item.enclosureURL), false);
        return;
    }
    const QString file = chooseDownloadFile(item);
    if (file.isEmpty()) {
        return;
    }
    const QUrl request = item.enclosureURL;
    willDownloadUpdate(&item, &request);
    UpdateNetwork::current().get(request, [this, item, file](const DownloadResult& result) {
        downloadArrived(item, file, result);
    });
}

// A download that fails its check is never written, so nothing of it stays on the disk.
void Updater::downloadArrived(const AppcastItem& item, const QString& file,
                              const DownloadResult& result) {
    if (result.errorCode) {
        downloadFailed(item, {*result.errorCode, result.errorDescription}, result.errorDescription);
        return;
    }
    if (!VerifyEd25519(result.body, item.signature, publicKey_)) {
        downloadFailed(item,
                       {kSignatureInvalid, QStringLiteral("The update is improperly signed.")},
                       QStringLiteral("The downloaded update could not be verified and has "
                                      "been deleted. Please try again later."));
        return;
    }
    if (!writeFile(file, result.body)) {
        downloadFailed(item, {kFileNotWritten, QStringLiteral("The update could not be saved.")},
                       QStringLiteral("The update could not be written to %1.").arg(file));
        return;
    }
    didDownloadUpdate(&item);
    showDownloadSaved(file);
}

void Updater::downloadFailed(const AppcastItem& item, const UpdateError& error,
                             const QString& explanation) {
    failedToDownloadUpdate(&item, &error);
    showUpdateError(QStringLiteral("Update Error!"), explanation);
}

}  // namespace platform
