#include "kit/HTMLView.h"

#include <unistd.h>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include "platform/Folders.h"

namespace kit {
namespace {

const QString kHtmlMimeType = QStringLiteral("text/html;charset=UTF-8");

QList<QByteArray>& linkSchemes() {
    static QList<QByteArray> schemes;
    return schemes;
}

// Links of the program's schemes only go to the navigation handler; the web engine asks
// it only for schemes that have a handler, and this one loads nothing.
class LinkSchemeRefusal : public QWebEngineUrlSchemeHandler {
  public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* request) override {
        request->fail(QWebEngineUrlRequestJob::RequestDenied);
    }
};

void installLinkSchemeHandlers(QWebEngineProfile* profile) {
    for (const QByteArray& scheme : linkSchemes()) {
        if (!profile->urlSchemeHandler(scheme)) {
            profile->installUrlSchemeHandler(scheme, new LinkSchemeRefusal(profile));
        }
    }
}

QUrl folderUrl(const QString& folder) {
    if (folder.isEmpty()) {
        return QUrl();
    }
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (!path.endsWith('/')) {
        path += '/';
    }
    return QUrl::fromLocalFile(path);
}

// Puts a base element at the start of the head (else after the doctype, else first) so
// that relative addresses keep resolving in the base folder when the page is read from
// another folder.
QString withBaseElement(const QString& html, const QUrl& baseUrl) {
    if (baseUrl.isEmpty()) {
        return html;
    }
    static const QRegularExpression head(QStringLiteral("<head(\\s[^>]*)?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression doctype(QStringLiteral("^\\s*<!doctype[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString base = QStringLiteral("<base href=\"%1\">")
                             .arg(QString::fromUtf8(baseUrl.toEncoded()).toHtmlEscaped());
    QRegularExpressionMatch match = head.match(html);
    if (!match.hasMatch()) {
        match = doctype.match(html);
    }
    QString result = html;
    return result.insert(match.hasMatch() ? match.capturedEnd() : 0, base);
}

}  // namespace

HTMLView::HTMLView(QWidget* parent) : QWebEngineView(parent), page_(new HTMLPage(this)) {
    setPage(page_);
    installLinkSchemeHandlers(page_->profile());
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (ok) {
            emit DocumentComplete(url());
        }
    });
}

HTMLView::~HTMLView() = default;

void HTMLView::registerLinkScheme(const QByteArray& scheme) {
    QWebEngineUrlScheme linkScheme(scheme);
    linkScheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(linkScheme);
    linkSchemes().append(scheme);
}

void HTMLView::allowRunningAsRoot() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

void HTMLView::LoadHTML(const QString& html, const QString& baseFolder) {
    const QUrl baseUrl = folderUrl(baseFolder);
    const QByteArray utf8 = html.toUtf8();
    if (dataAddressLength(utf8) > MaximumInlinePageSize) {
        loadThroughFile(html, baseUrl);
        return;
    }
    largePage_.reset();
    page_->setContent(utf8, kHtmlMimeType, baseUrl);
}

void HTMLView::ExecuteJavaScript(const QString& script) {
    page_->runJavaScript(script);
}

void HTMLView::EvaluateJavaScript(const QString& script, ResultHandler handler) {
    QPointer<HTMLView> self(this);
    page_->runJavaScript(script, [self, handler = std::move(handler)](const QVariant& result) {
        if (self && handler) {
            handler(result);
        }
    });
}

void HTMLView::onCancelLoad(CancelLoadHandler handler) {
    page_->onCancelLoad(std::move(handler));
}

void HTMLView::setDrawsBackground(bool draws) {
    page_->setBackgroundColor(draws ? QColor(Qt::white) : QColor(Qt::transparent));
}

void HTMLView::Print(QPrinter* printer) {
    print(printer);
}

void HTMLView::PrintToPDF(const QString& filePath, const QPageLayout& layout) {
    printToPdf(filePath, layout);
}

// The web engine refuses data addresses over its limit; the content is percent-encoded
// into the address, so markup can take up to three times its size there.
qsizetype HTMLView::dataAddressLength(const QByteArray& utf8Html) {
    return QByteArrayLiteral("data:").size() + kHtmlMimeType.size() + 1 +
           utf8Html.toPercentEncoding().size();
}

void HTMLView::loadThroughFile(const QString& html, const QUrl& baseUrl) {
    const QString folder = platform::Folders::applicationCaches();
    QDir().mkpath(folder);
    auto file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/page-XXXXXX.html"));
    if (!file->open() || file->write(withBaseElement(html, baseUrl).toUtf8()) < 0 ||
        !file->flush()) {
        return;
    }
    file->close();
    largePage_ = std::move(file);
    load(QUrl::fromLocalFile(largePage_->fileName()));
}

}  // namespace kit
