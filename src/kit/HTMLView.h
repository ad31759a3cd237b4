#pragma once

#include <QPageLayout>
#include <QUrl>
#include <QVariant>
#include <QWebEngineView>
#include <functional>
#include <memory>

#include "kit/HTMLPage.h"

class QPrinter;
class QTemporaryFile;

namespace kit {

// An embedded HTML view: loads HTML text against a base folder, runs page scripts, lets
// its owner cancel navigations, reports finished loads, prints and writes PDF files.
class HTMLView : public QWebEngineView {
    Q_OBJECT

  public:
    using CancelLoadHandler = HTMLPage::CancelLoadHandler;
    using ResultHandler = std::function<void(const QVariant& result)>;

    // Pages whose data address would be longer than this go through a file in Caches.
    static constexpr qsizetype MaximumInlinePageSize = 2 * 1024 * 1024;

    explicit HTMLView(QWidget* parent = nullptr);
    ~HTMLView() override;

    // Makes links of the program's own scheme reach the navigation handler instead of the
    // desktop. Call before the application object is created. The web engine reports the
    // host part of such links in small letters.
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

    // Both finish later: printFinished(bool) and pdfPrintingFinished(path, bool).
    void Print(QPrinter* printer);
    void PrintToPDF(const QString& filePath,
                    const QPageLayout& layout = QPageLayout(QPageSize(QPageSize::A4),
                                                            QPageLayout::Portrait, QMarginsF()));

  signals:
    // A page has finished loading successfully.
    void DocumentComplete(const QUrl& url);

  private:
    static qsizetype dataAddressLength(const QByteArray& utf8Html);
    void loadThroughFile(const QString& html, const QUrl& baseUrl);

    HTMLPage* page_;
    std::unique_ptr<QTemporaryFile> largePage_;
};

}  // namespace kit
