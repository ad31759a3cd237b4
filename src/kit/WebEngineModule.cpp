// The web engine module: an HTMLEngine on QWebEngineView. The program loads it with its
// first HTML view; nothing else of the program is linked into it.
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QPrinter>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include "kit/HTMLEngine.h"
#include "kit/HTMLPage.h"

namespace kit {
namespace {

// Links of the program's schemes only go to the navigation handler; the web engine asks
// it only for schemes that have a handler, and this one loads nothing.
class LinkSchemeRefusal : public QWebEngineUrlSchemeHandler {
  public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* request) override {
        request->fail(QWebEngineUrlRequestJob::RequestDenied);
    }
};

void installLinkSchemeHandlers(QWebEngineProfile* profile, const QList<QByteArray>& schemes) {
    for (const QByteArray& scheme : schemes) {
        if (!profile->urlSchemeHandler(scheme)) {
            profile->installUrlSchemeHandler(scheme, new LinkSchemeRefusal(profile));
        }
    }
}

void registerLinkSchemes(const QList<QByteArray>& schemes) {
    for (const QByteArray& name : schemes) {
        QWebEngineUrlScheme scheme(name);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
}

class WebEngineHTML : public QWebEngineView, public HTMLEngine {
  public:
    WebEngineHTML(QWidget* parent, const QList<QByteArray>& linkSchemes, Events events)
        : QWebEngineView(parent), page_(new HTMLPage(this)), events_(std::move(events)) {
        setPage(page_);
        installLinkSchemeHandlers(page_->profile(), linkSchemes);
        page_->onCancelLoad(events_.cancelLoad);
        connect(this, &QWebEngineView::loadStarted, this, [this] { events_.loadStarted(); });
        connect(this, &QWebEngineView::loadFinished, this,
                [this](bool ok) { events_.loadFinished(ok); });
        connect(this, &QWebEngineView::printFinished, this,
                [this](bool success) { events_.printFinished(success); });
    }

    QWidget* widget() override { return this; }

    void setContent(const QByteArray& content, const QString& mimeType,
                    const QUrl& baseUrl) override {
        page_->setContent(content, mimeType, baseUrl);
    }

    void load(const QUrl& url) override { QWebEngineView::load(url); }
    QUrl url() const override { return QWebEngineView::url(); }
    QPointF scrollPosition() const override { return page_->scrollPosition(); }

    void runJavaScript(const QString& script,
                       std::function<void(const QVariant&)> resultHandler) override {
        if (resultHandler) {
            page_->runJavaScript(script, std::move(resultHandler));
        } else {
            page_->runJavaScript(script);
        }
    }

    void toHtml(std::function<void(const QString&)> resultHandler) override {
        page_->toHtml(std::move(resultHandler));
    }

    void setBackgroundColor(const QColor& color) override { page_->setBackgroundColor(color); }

    void setJavaScriptEnabled(bool enabled) override {
        settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
    }

    void print(QPrinter* printer) override { QWebEngineView::print(printer); }

    void printToPdf(const QPageLayout& layout, const QPageRanges& pages,
                    std::function<void(const QByteArray&)> done) override {
        QWebEngineView::printToPdf(std::move(done), layout, pages);
    }

  private:
    HTMLPage* page_;
    Events events_;
};

}  // namespace
}  // namespace kit

// Once, before the engine's first object: the program's link schemes and the engine's
// shared graphics context.
extern "C" Q_DECL_EXPORT void vxSetUpHTMLEngine(const QList<QByteArray>& linkSchemes) {
    kit::registerLinkSchemes(linkSchemes);
    QtWebEngineQuick::initialize();
}

extern "C" Q_DECL_EXPORT kit::HTMLEngine* vxCreateHTMLEngine(QWidget* parent,
                                                             const QList<QByteArray>& linkSchemes,
                                                             kit::HTMLEngine::Events events) {
    return new kit::WebEngineHTML(parent, linkSchemes, std::move(events));
}
