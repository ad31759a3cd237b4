#include <gtest/gtest.h>

#include <unistd.h>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QSignalSpy>
#include <optional>

#include "kit/HTMLView.h"
#include "kit/PrintDestination.h"
#include "platform/Folders.h"
#include "platform/PrintQueue.h"
#include "support/PdfChecks.h"
#include "support/TestEnvironment.h"

using kit::HTMLView;

namespace {

constexpr int kWebTimeoutMs = 120000;

// The program registers its link scheme before the application object exists; so do we.
const bool kLinkSchemeRegistered = [] {
    HTMLView::registerLinkScheme("vltx");
    return true;
}();

class HTMLViewTest : public testing::Test {
  protected:
    void SetUp() override {
        baseFolder = test::TestEnvironment::temporaryFolder() + QStringLiteral("/Images");
        QDir().mkpath(baseFolder);
        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(baseFolder + QStringLiteral("/picture.png"));
        view = std::make_unique<HTMLView>();
        view->resize(500, 400);
        view->show();
    }

    // Loads the page; true when it finished loading and the view reported it complete.
    bool load(const QString& html) {
        QSignalSpy finished(view.get(), &HTMLView::loadFinished);
        QSignalSpy complete(view.get(), &HTMLView::DocumentComplete);
        view->LoadHTML(html, baseFolder);
        return finished.wait(kWebTimeoutMs) && finished.first().first().toBool() &&
               complete.count() == 1;
    }

    QVariant evaluate(const QString& script) {
        QVariant result;
        bool done = false;
        view->EvaluateJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        test::waitUntil([&] { return done; }, kWebTimeoutMs);
        return result;
    }

    QString baseFolder;
    std::unique_ptr<HTMLView> view;
};

const QString kPage = QStringLiteral(
    "<!DOCTYPE html><html><head><title>Sheet</title></head><body>\n"
    "<div id=\"infowindow\"><p>Macintosh Classic specifications</p>"
    "<img id=\"picture\" src=\"picture.png\"></div></body></html>");

}  // namespace

TEST_F(HTMLViewTest, RelativeAddressesResolveInTheBaseFolder) {
    ASSERT_TRUE(load(kPage));
    EXPECT_EQ(evaluate(QStringLiteral("document.getElementById('picture').naturalWidth")).toInt(),
              7);
    EXPECT_EQ(evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("Sheet"));
}

TEST_F(HTMLViewTest, PagesTooLargeForADataAddressLoadThroughACachesFile) {
    struct Case {
        const char* name;
        QString filler;
    };
    // Filler in a comment keeps the pages quick to lay out. The second page is under 2 MB,
    // but its markup grows threefold when it is encoded into an address.
    const QList<Case> cases{
        {"over 2 MB", QStringLiteral("Macintosh ").repeated(210 * 1024)},
        {"markup-heavy", QStringLiteral("<b> ").repeated(250 * 1024)},
    };
    for (const Case& c : cases) {
        QString page = kPage;
        page.replace(QStringLiteral("<p>"),
                     QStringLiteral("<!-- ") + c.filler + QStringLiteral(" --><p>"));
        ASSERT_TRUE(load(page)) << c.name;
        EXPECT_TRUE(view->url().isLocalFile()) << c.name;
        EXPECT_TRUE(view->url().toLocalFile().startsWith(platform::Folders::applicationCaches()))
            << c.name;
        EXPECT_EQ(
            evaluate(QStringLiteral("document.getElementById('picture').naturalWidth")).toInt(), 7)
            << c.name;
        EXPECT_TRUE(evaluate(QStringLiteral("document.body.textContent.endsWith("
                                            "'Macintosh Classic specifications')"))
                        .toBool())
            << c.name;
    }

    const QString pageFile = view->url().toLocalFile();
    ASSERT_TRUE(load(kPage));
    EXPECT_FALSE(QFile::exists(pageFile));
    EXPECT_NE(view->url().toLocalFile(), pageFile);
}

TEST_F(HTMLViewTest, ScriptsRunWithAndWithoutAResult) {
    ASSERT_TRUE(load(kPage));
    view->ExecuteJavaScript(QStringLiteral("document.title = 'Renamed';"));
    EXPECT_EQ(evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("Renamed"));
    EXPECT_EQ(evaluate(QStringLiteral("6 * 7")).toInt(), 42);
    EXPECT_EQ(evaluate(QStringLiteral("document.body.textContent")).toString(),
              QStringLiteral("\nMacintosh Classic specifications"));
}

TEST_F(HTMLViewTest, TheCancelLoadHandlerCanCancelANavigation) {
    QStringList asked;
    view->onCancelLoad([&](const QUrl& url) {
        asked.append(url.toString());
        return url.scheme() != QStringLiteral("data") && !url.isLocalFile();
    });
    ASSERT_TRUE(load(kPage));
    QSignalSpy complete(view.get(), &HTMLView::DocumentComplete);

    for (const QString link : {"https://example.invalid/page", "vltx://OpenBenchmarks"}) {
        view->ExecuteJavaScript(QStringLiteral("var a = document.createElement('a'); a.href = '%1';"
                                               "document.body.appendChild(a); a.click();")
                                    .arg(link));
        ASSERT_TRUE(test::waitUntil(
            [&] { return asked.last().compare(link, Qt::CaseInsensitive) == 0; }, kWebTimeoutMs))
            << link.toStdString();
    }
    EXPECT_EQ(evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("Sheet"));
    EXPECT_EQ(complete.count(), 0);

    QFile second(baseFolder + QStringLiteral("/second.html"));
    ASSERT_TRUE(second.open(QIODevice::WriteOnly));
    second.write("<html><head><title>Second</title></head><body>Next</body></html>");
    second.close();
    view->ExecuteJavaScript(QStringLiteral("window.location.href = 'second.html';"));
    ASSERT_TRUE(complete.wait(kWebTimeoutMs));
    EXPECT_EQ(complete.last().first().toUrl().fileName(), QStringLiteral("second.html"));
    EXPECT_EQ(evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("Second"));
}

TEST_F(HTMLViewTest, PrintToPdfWritesThePageText) {
    ASSERT_TRUE(load(kPage));
    const QString pdfPath = test::TestEnvironment::temporaryFolder() + QStringLiteral("/page.pdf");
    QSignalSpy done(view.get(), &HTMLView::pdfPrintingFinished);
    view->PrintToPDF(pdfPath);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    ASSERT_TRUE(done.wait(kWebTimeoutMs));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(done.first().at(1).toBool());
    const QStringList pages = test::pdfPageTexts(pdfPath);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].trimmed(), QStringLiteral("Macintosh Classic specifications"));
}

// The pages go out as text within the printer's margins.
TEST_F(HTMLViewTest, PrintWritesThePageAsTextWithinThePrintersMargins) {
    ASSERT_TRUE(load(kPage));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(test::TestEnvironment::temporaryFolder() + "/printed.pdf");
    printer.setPageMargins(QMarginsF(40, 50, 60, 70), QPageLayout::Point);
    QSignalSpy done(view.get(), &HTMLView::printFinished);
    view->Print(&printer);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(done.wait(kWebTimeoutMs));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(done.first().first().toBool());
    const QStringList pages = test::pdfPageTexts(printer.outputFileName());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].trimmed(), QStringLiteral("Macintosh Classic specifications"));
    const QMargins blank = test::blankEdges(test::pdfPageImage(printer.outputFileName(), 1));
    EXPECT_GE(blank.left(), 40);
    EXPECT_GE(blank.top(), 50);
    EXPECT_GE(blank.right(), 60);
    EXPECT_GE(blank.bottom(), 70);
}

TEST_F(HTMLViewTest, APrintThatCannotBeWrittenFails) {
    ASSERT_TRUE(load(kPage));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(test::TestEnvironment::temporaryFolder() + "/missing/printed.pdf");
    QSignalSpy done(view.get(), &HTMLView::printFinished);
    view->Print(&printer);
    ASSERT_TRUE(done.wait(kWebTimeoutMs));
    EXPECT_FALSE(done.first().first().toBool());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A printer's PDF waits in Caches until the print queue has taken it.
TEST(PrintDestination, APrinterGetsItsJobWithThePdfInAFileThatGoesOnceTheQueueHasIt) {
    kit::PrintDestination destination;
    destination.job.printerName = QStringLiteral("Office");
    destination.job.copies = 2;
    platform::PrintJob submitted;
    QByteArray content;
    platform::PrintQueue::Finished queueDone;
    platform::PrintQueue::setSubmitter(
        [&](const platform::PrintJob& job, platform::PrintQueue::Finished finished) {
            submitted = job;
            QFile file(job.pdfFile);
            content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            queueDone = std::move(finished);
        });
    const struct {
        QByteArray pdf;
        bool accepted;
    } cases[] = {{"%PDF pages", true}, {"%PDF pages", false}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pdf.toStdString() + (c.accepted ? " accepted" : " refused"));
        submitted = {};
        std::optional<bool> delivered;
        kit::deliverPrint(destination, c.pdf, [&](bool ok) { delivered = ok; });
        if (c.pdf.isEmpty()) {
            EXPECT_EQ(delivered, false);
            EXPECT_TRUE(submitted.pdfFile.isEmpty()) << "nothing goes to the queue";
            continue;
        }
        EXPECT_EQ(content, c.pdf);
        EXPECT_EQ(submitted.printerName, QStringLiteral("Office"));
        EXPECT_EQ(submitted.copies, 2);
        EXPECT_TRUE(submitted.pdfFile.startsWith(platform::Folders::applicationCaches()));
        EXPECT_FALSE(delivered.has_value()) << "not before the queue answers";
        queueDone(c.accepted);
        queueDone = nullptr;
        EXPECT_EQ(delivered, c.accepted);
        EXPECT_FALSE(QFile::exists(submitted.pdfFile));
    }
    platform::PrintQueue::setSubmitter({});
}

TEST(HTMLViewSandbox, OnlyTheRootUserRunsWithoutTheSandbox) {
    const QByteArray before = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");

    kit::HTMLView::allowRunningAsRoot();
    EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), geteuid() == 0);

    if (before.isNull()) {
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    } else {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", before);
    }
}
