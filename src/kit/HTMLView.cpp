#include "kit/HTMLView.h"

#include <unistd.h>
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTimer>
#include <QVBoxLayout>

#include "kit/HTMLEngineModule.h"
#include "platform/Folders.h"
#include "platform/PrintQueue.h"

namespace kit {
namespace {

const QString kHtmlMimeType = QStringLiteral("text/html;charset=UTF-8");

QList<QByteArray>& linkSchemes() {
    static QList<QByteArray> schemes;
    return schemes;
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

HTMLView::HTMLView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const HTMLEngineModule& module = htmlEngineModule(linkSchemes());
    if (module.create == nullptr) {
        showEngineMissing(module.error);
        return;
    }
    engine_.reset(module.create(this, linkSchemes(), engineEvents()));
    layout->addWidget(engine_->widget());
    setFocusProxy(engine_->widget());
}

HTMLView::~HTMLView() {
    showPrinting(false);
}

HTMLEngine::Events HTMLView::engineEvents() {
    HTMLEngine::Events events;
    events.loadStarted = [this] { emit loadStarted(); };
    events.loadFinished = [this](bool ok) {
        emit loadFinished(ok);
        if (ok) {
            emit DocumentComplete(url());
        }
    };
    events.printFinished = [this](bool success) {
        showPrinting(false);
        emit printFinished(success);
    };
    events.cancelLoad = [this](const QUrl& url) { return cancelLoad_ && cancelLoad_(url); };
    return events;
}

void HTMLView::showEngineMissing(const QString& reason) {
    auto* message = new QLabel(tr("Pages cannot be shown: the web engine could not be "
                                  "loaded (%1).")
                                   .arg(reason),
                               this);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    layout()->addWidget(message);
}

void HTMLView::registerLinkScheme(const QByteArray& scheme) {
    if (!linkSchemes().contains(scheme)) {
        linkSchemes().append(scheme);
    }
}

void HTMLView::allowRunningAsRoot() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

void HTMLView::LoadHTML(const QString& html, const QString& baseFolder) {
    if (!engine_) {
        QTimer::singleShot(0, this, [this] { emit loadFinished(false); });
        return;
    }
    const QUrl baseUrl = folderUrl(baseFolder);
    const QByteArray utf8 = html.toUtf8();
    if (dataAddressLength(utf8) > MaximumInlinePageSize) {
        loadThroughFile(html, baseUrl);
        return;
    }
    largePage_.reset();
    engine_->setContent(utf8, kHtmlMimeType, baseUrl);
}

void HTMLView::ExecuteJavaScript(const QString& script) {
    if (engine_) {
        engine_->runJavaScript(script, nullptr);
    }
}

void HTMLView::EvaluateJavaScript(const QString& script, ResultHandler handler) {
    if (!engine_) {
        return;
    }
    QPointer<HTMLView> self(this);
    engine_->runJavaScript(script, [self, handler = std::move(handler)](const QVariant& result) {
        if (self && handler) {
            handler(result);
        }
    });
}

void HTMLView::onCancelLoad(CancelLoadHandler handler) {
    cancelLoad_ = std::move(handler);
}

void HTMLView::setDrawsBackground(bool draws) {
    if (engine_) {
        engine_->setBackgroundColor(draws ? QColor(Qt::white) : QColor(Qt::transparent));
    }
}

void HTMLView::setJavaScriptEnabled(bool enabled) {
    if (engine_) {
        engine_->setJavaScriptEnabled(enabled);
    }
}

QUrl HTMLView::url() const {
    return engine_ ? engine_->url() : QUrl();
}

QPointF HTMLView::scrollPosition() const {
    return engine_ ? engine_->scrollPosition() : QPointF();
}

void HTMLView::toHtml(std::function<void(const QString& html)> handler) {
    if (engine_) {
        engine_->toHtml(std::move(handler));
    }
}

void HTMLView::Print(QPrinter* printer) {
    if (!engine_) {
        QTimer::singleShot(0, this, [this] { emit printFinished(false); });
        return;
    }
    const PrintDestination destination = PrintDestination::of(*printer);
    showPrinting(true);
    if (!destination.toFile && !platform::PrintQueue::available()) {
        engine_->print(printer);
        return;
    }
    printAsPdf(destination, [this](bool delivered) { emit printFinished(delivered); });
}

void HTMLView::PrintToPDF(const QString& filePath, const QPageLayout& layout) {
    if (!engine_) {
        QTimer::singleShot(0, this,
                           [this, filePath] { emit pdfPrintingFinished(filePath, false); });
        return;
    }
    PrintDestination destination;
    destination.layout = layout;
    destination.toFile = true;
    destination.pdfFile = filePath;
    showPrinting(true);
    printAsPdf(destination,
               [this, filePath](bool written) { emit pdfPrintingFinished(filePath, written); });
}

// The finish is not reported once the view is gone.
void HTMLView::printAsPdf(const PrintDestination& destination,
                          std::function<void(bool delivered)> finished) {
    QPointer<HTMLView> self(this);
    auto reportTo = [self, finished = std::move(finished)](bool delivered) {
        if (self) {
            self->showPrinting(false);
            finished(delivered);
        }
    };
    engine_->printToPdf(destination.layout, destination.pages,
                        [self, destination, reportTo](const QByteArray& pdf) {
                            if (self) {
                                deliverPrint(destination, pdf, reportTo);
                            }
                        });
}

// Rendering a print takes the web engine a while: the pointer shows it is busy until the
// print ends.
void HTMLView::showPrinting(bool printing) {
    if (printing == printing_) {
        return;
    }
    printing_ = printing;
    if (printing) {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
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
    engine_->load(QUrl::fromLocalFile(largePage_->fileName()));
}

}  // namespace kit
