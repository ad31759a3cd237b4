#include "kit/HTMLPage.h"

namespace kit {

HTMLPage::HTMLPage(QObject* parent) : QWebEnginePage(parent) {}

void HTMLPage::setNavigationHandler(NavigationHandler handler) {
    navigationHandler_ = std::move(handler);
}

bool HTMLPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    return !(navigationHandler_ && navigationHandler_(url));
}

}  // namespace kit
