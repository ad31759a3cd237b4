#pragma once

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPageRanges>
#include <QPointF>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QColor;
class QPrinter;
class QWidget;

namespace kit {

// The web engine behind an HTMLView. It lives in a module of its own that is loaded with
// the first view, so that the program starts without the engine's libraries.
class HTMLEngine {
  public:
    struct Events {
        std::function<void()> loadStarted;
        std::function<void(bool ok)> loadFinished;
        std::function<void(bool success)> printFinished;
        // Asked before every navigation; true cancels it.
        std::function<bool(const QUrl& url)> cancelLoad;
    };

    virtual ~HTMLEngine() = default;

    virtual QWidget* widget() = 0;
    virtual void setContent(const QByteArray& content, const QString& mimeType,
                            const QUrl& baseUrl) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual QUrl url() const = 0;
    virtual QPointF scrollPosition() const = 0;
    virtual void runJavaScript(const QString& script,
                               std::function<void(const QVariant&)> resultHandler) = 0;
    virtual void toHtml(std::function<void(const QString&)> resultHandler) = 0;
    virtual void setBackgroundColor(const QColor& color) = 0;
    virtual void setJavaScriptEnabled(bool enabled) = 0;
    // Takes pictures of the pages for the printer's own engine; printFinished follows.
    virtual void print(QPrinter* printer) = 0;
    // The pages as a PDF of text and drawing, handed to `done`; empty when printing failed.
    virtual void printToPdf(const QPageLayout& layout, const QPageRanges& pages,
                            std::function<void(const QByteArray& pdf)> done) = 0;
};

// The module's entry points: the set-up, called once before the first engine is made,
// and the making of an engine.
using SetUpHTMLEngine = void (*)(const QList<QByteArray>& linkSchemes);
using CreateHTMLEngine = HTMLEngine* (*)(QWidget* parent, const QList<QByteArray>& linkSchemes,
                                         HTMLEngine::Events events);
inline constexpr char kSetUpHTMLEngineSymbol[] = "vxSetUpHTMLEngine";
inline constexpr char kCreateHTMLEngineSymbol[] = "vxCreateHTMLEngine";

}  // namespace kit
