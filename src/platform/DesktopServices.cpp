#include "platform/DesktopServices.h"

#include <QDesktopServices>

namespace platform {
namespace {

DesktopServices::Opener& replacement() {
    static DesktopServices::Opener opener;
    return opener;
}

}  // namespace

bool DesktopServices::openUrl(const QUrl& url) {
    return replacement() ? replacement()(url) : QDesktopServices::openUrl(url);
}

void DesktopServices::setOpener(Opener opener) {
    replacement() = std::move(opener);
}

}  // namespace platform
