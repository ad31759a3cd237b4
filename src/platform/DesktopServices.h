#pragma once

#include <QUrl>
#include <functional>

namespace platform {

// Hands an address or a file to the desktop, which opens it with the user's default
// application. Tests put their own opener in place.
class DesktopServices {
  public:
    using Opener = std::function<bool(const QUrl& url)>;

    // True when the desktop took it.
    static bool openUrl(const QUrl& url);
    // An empty opener restores the desktop's.
    static void setOpener(Opener opener);
};

}  // namespace platform
