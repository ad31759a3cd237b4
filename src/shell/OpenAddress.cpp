#include "shell/OpenAddress.h"

#include "platform/DesktopServices.h"
#include "shell/AlertDialogs.h"

namespace shell {

bool openWebAddress(const QUrl& address) {
    if (platform::DesktopServices::openUrl(address)) {
        return true;
    }
    AlertDialogs::AWLinkNotOpened(address.toString());
    return false;
}

}  // namespace shell
