#pragma once

#include <QUrl>

namespace platform {

// The program's software-update machinery. It is compiled into the program, so it can
// always be loaded; tests make it unavailable to reach the missing-files path.
class Updater {
  public:
    static bool load();
    static void setLoadable(bool loadable);

    QUrl feedURL() const { return feedURL_; }
    void setFeedURL(const QUrl& url) { feedURL_ = url; }

    bool automaticallyChecksForUpdates() const { return automaticChecks_; }
    void setAutomaticallyChecksForUpdates(bool on) { automaticChecks_ = on; }

  private:
    QUrl feedURL_;
    bool automaticChecks_ = true;
};

}  // namespace platform
