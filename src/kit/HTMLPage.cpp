#include "kit/HTMLPage.h"

namespace kit {

HTMLPage::HTMLPage(QObject* parent) : QWebEnginePage(parent) {}

void HTMLPage::onCancelLoad(CancelLoadHandler handler) {
    cancelLoad_ = std::move(handler);
}

bool HTMLPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    return !(cancelLoad_ && cancelLoad_(url));
}

}  // namespace kit
