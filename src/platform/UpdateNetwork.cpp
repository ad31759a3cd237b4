#include "platform/UpdateNetwork.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {
namespace {

// The code the system gives a request that finds no connection.
constexpr qint64 kNotConnectedToInternet = -1009;
constexpr qint64 kOtherNetworkError = -1;

class QtUpdateNetwork final : public UpdateNetwork {
  public:
    void get(const QUrl& url, Done done) override {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = manager_.get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
            DownloadResult result;
            if (reply->error() == QNetworkReply::NoError) {
                result.body = reply->readAll();
            } else {
                const bool offline = reply->error() == QNetworkReply::HostNotFoundError ||
                                     reply->error() == QNetworkReply::NetworkSessionFailedError;
                result.errorCode = offline ? kNotConnectedToInternet : kOtherNetworkError;
                result.errorDescription = reply->errorString();
            }
            reply->deleteLater();
            done(result);
        });
    }

  private:
    QNetworkAccessManager manager_;
};

UpdateNetwork* replacement = nullptr;

}  // namespace

UpdateNetwork& UpdateNetwork::current() {
    if (replacement != nullptr) {
        return *replacement;
    }
    static QtUpdateNetwork network;
    return network;
}

void UpdateNetwork::setCurrentForTesting(UpdateNetwork* network) {
    replacement = network;
}

}  // namespace platform
