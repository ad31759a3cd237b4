#pragma once

#include <QPageLayout>
#include <QPointF>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

#include "kit/HTMLEngine.h"
#include "kit/PrintDestination.h"

class QPrinter;
class QTemporaryFile;

namespace kit {

// An embedded HTML view: loads HTML text against a base folder, runs page scripts, lets
// its owner cancel navigations, reports finished loads, prints and writes PDF files.
// The web engine behind it is loaded with the first view; where it cannot be, the view
// says so, and its loads and prints finish unsuccessfully.
class HTMLView : public QWidget {
    Q_OBJECT

  public:
    // Returns true to cancel the navigation to the address.
    using CancelLoadHandler = std::function<bool(const QUrl& url)>;
    using ResultHandler = std::function<void(const QVariant& result)>;

    // Pages whose data address would be longer than this go through a file in Caches.
    static constexpr qsizetype MaximumInlinePageSize = 2 * 1024 * 1024;

    explicit HTMLView(QWidget* parent = nullptr);
    ~HTMLView() override;

    // Makes links of the program's own scheme reach the navigation handler instead of the
    // desktop. Call before the first view is made. The web engine reports the host part of
    // such links in small letters.
    static void registerLinkScheme(const QByteArray& scheme);
    // The web engine refuses to start its sandbox for the root user and ends the program;
    // run by root, the pages are shown without it. Call before the application object is
    // created.
    static void allowRunningAsRoot();

    // Relative addresses in the page resolve inside baseFolder.
    void LoadHTML(const QString& html, const QString& baseFolder);

    void ExecuteJavaScript(const QString& script);
    // The handler receives the script's result once the page has run it. It is not called
    // after the view is gone.
    void EvaluateJavaScript(const QString& script, ResultHandler handler);

    // Asked before every navigation, also the load of a page itself; true cancels it.
    void onCancelLoad(CancelLoadHandler handler);

    // Off: the view paints no background of its own, the window shows through.
    void setDrawsBackground(bool draws);
    void setJavaScriptEnabled(bool enabled);

    // The address of the page shown, and how far it is scrolled.
    QUrl url() const;
    QPointF scrollPosition() const;
    // The handler receives the page's markup as the engine holds it now.
    void toHtml(std::function<void(const QString& html)> handler);

    // Both finish later: printFinished(bool) and pdfPrintingFinished(path, bool). The pages
    // are laid out on the printer's paper within its margins and go out as text and drawing:
    // into the file of a printer that writes PDF, else to the print queue; without a print
    // queue the printer's own engine prints pictures of them.
    void Print(QPrinter* printer);
    void PrintToPDF(const QString& filePath,
                    const QPageLayout& layout = QPageLayout(QPageSize(QPageSize::A4),
                                                            QPageLayout::Portrait, QMarginsF()));

  signals:
    // A page has finished loading successfully.
    void DocumentComplete(const QUrl& url);
    void loadStarted();
    void loadFinished(bool ok);
    void printFinished(bool success);
    void pdfPrintingFinished(const QString& filePath, bool success);

  private:
    static qsizetype dataAddressLength(const QByteArray& utf8Html);
    void loadThroughFile(const QString& html, const QUrl& baseUrl);
    HTMLEngine::Events engineEvents();
    void showEngineMissing(const QString& reason);
    void showPrinting(bool printing);
    void printAsPdf(const PrintDestination& destination,
                    std::function<void(bool delivered)> finished);

    CancelLoadHandler cancelLoad_;
    std::unique_ptr<HTMLEngine> engine_;
    std::unique_ptr<QTemporaryFile> largePage_;
    bool printing_ = false;
};

}  // namespace kit
