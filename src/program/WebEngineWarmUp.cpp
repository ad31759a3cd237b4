#include "program/WebEngineWarmUp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "kit/HTMLView.h"
#include "platform/MemoryPages.h"

namespace program {

WebEngineWarmUp::WebEngineWarmUp(QWidget& shownWindow) : watched_(shownWindow.windowHandle()) {
    if (watched_ == nullptr) {
        return;
    }
    if (watched_->isExposed()) {
        QTimer::singleShot(0, this, &WebEngineWarmUp::start);
    } else {
        watched_->installEventFilter(this);
    }
}

WebEngineWarmUp::~WebEngineWarmUp() {
    if (claimThread_.joinable()) {
        claimThread_.join();
    }
}

// The window paints while it handles its expose event; the engine starts after that.
bool WebEngineWarmUp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::Expose) {
        watched_->removeEventFilter(this);
        QTimer::singleShot(0, this, &WebEngineWarmUp::start);
    }
    return false;
}

void WebEngineWarmUp::start() {
    if (page_ != nullptr) {
        return;
    }
    page_ = std::make_unique<kit::HTMLView>();
    connect(page_.get(), &kit::HTMLView::loadFinished, this, &WebEngineWarmUp::claimForkedPages);
    page_->LoadHTML(QStringLiteral("<html></html>"), QCoreApplication::applicationDirPath());
}

void WebEngineWarmUp::claimForkedPages() {
    if (!claimThread_.joinable()) {
        claimThread_ = std::thread(platform::ClaimForkedPages);
    }
}

}  // namespace program
