#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace platform {

// What a download gave: the body, or an error code and its description.
struct DownloadResult {
    QByteArray body;
    std::optional<qint64> errorCode;
    QString errorDescription;
};

// Fetches a whole document for the updater. The answer comes later on the event loop, or
// at once from a test double.
class UpdateNetwork {
  public:
    using Done = std::function<void(const DownloadResult& result)>;

    virtual ~UpdateNetwork() = default;
    virtual void get(const QUrl& url, Done done) = 0;

    // The network the program uses; tests put a double in place (nullptr restores it).
    static UpdateNetwork& current();
    static void setCurrentForTesting(UpdateNetwork* network);
};

}  // namespace platform
