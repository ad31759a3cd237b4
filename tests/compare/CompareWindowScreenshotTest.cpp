// The comparison of two Macs on the real display, all specifications and only the
// differences, in the light and the dark appearance, and the contrast of the page's text.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QtTest/QTest>

#include "CompareWindowFixture.h"
#include "app/Application.h"
#include "app/PagePaths.h"
#include "app/WindowKinds.h"
#include "shell/InterfaceMethods.h"
#include "store/AppServices.h"
#include "store/CatalogCipher.h"
#include "store/CatalogLoader.h"
#include "store/plistDict.h"
#include "support/PageChecks.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

namespace {

class CompareWindowScreenshotTest : public test::CompareWindowTest {
  protected:
    void TearDown() override {
        useAppearance("Light");
        CompareWindowTest::TearDown();
    }

    void useAppearance(const QString& style) {
        prefs()->SetString("VellotrixUserInterfaceStyle", style);
        InterfaceMethods::SetAppAppearance(false);
    }

    // The window as the screen shows it, saved for a person to look at. Grabs until the
    // picture passes the check, so a slow paint on a busy machine is waited for.
    static QImage shoot(Compare* window, const QString& name,
                        const std::function<bool(const QImage&)>& painted) {
        QImage picture;
        const auto grab = [&] {
            picture = window->screen()->grabWindow(window->winId()).toImage();
            return !picture.isNull() && painted(picture);
        };
        EXPECT_TRUE(QTest::qWaitFor(grab, 10000)) << qPrintable(name);
        test::keepAndCheck(window, picture, name);
        return picture;
    }

    // How far the first differing cell's colour is from the plain panel's; -1 when either
    // cannot be found.
    static int tintDistance(Compare* window, const QImage& picture) {
        const QColor plain = panel(window, picture);
        const QColor differing = differingCell(window, picture);
        if (!plain.isValid() || !differing.isValid()) {
            return -1;
        }
        return std::abs(differing.red() - plain.red()) +
               std::abs(differing.green() - plain.green()) +
               std::abs(differing.blue() - plain.blue());
    }

    // The colour on the page at the point a script gives as [x, y].
    static QColor pageColour(Compare* window, const QImage& picture, const QString& script) {
        const QVariantList point = evaluate(window, script).toList();
        if (point.size() != 2) {
            return {};
        }
        const qreal scale = qreal(picture.width()) / window->width();
        return picture.pixelColor(
            window->ModelView->mapTo(window, QPoint(point[0].toInt(), point[1].toInt())) * scale);
    }

    // Just inside the left edge of the first differing value cell.
    static QColor differingCell(Compare* window, const QImage& picture) {
        return pageColour(window, picture,
                          "(() => { const r = document.querySelector('td.specDifference')"
                          ".getBoundingClientRect(); return [r.left + 3, r.top + r.height / 2]; "
                          "})()");
    }

    // The page's panel, above its first row.
    static QColor panel(Compare* window, const QImage& picture) {
        return pageColour(window, picture,
                          "(() => { const r = document.querySelector('div')"
                          ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + 6]; "
                          "})()");
    }
};

TEST_F(CompareWindowScreenshotTest, TwoMacsInBothViewsAndBothAppearances) {
    for (const char* style : {"Light", "Dark"}) {
        useAppearance(style);
        for (const bool all : {true, false}) {
            SCOPED_TRACE(std::string(style) + (all ? " all" : " differences"));
            prefs()->SetBoolean("ShowIdenticalCompareEntries", all);
            if (Compare* open = Compare::ExistingInstance()) {
                open->ModelView->MVContent.clear();
            }
            Compare* window = compare({0, 1});
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            ASSERT_TRUE(waitForPage(window, "iMac B"));
            const bool dark = QString(style) == "Dark";
            const auto finished = [&](const QImage& shot) {
                const QColor shown = panel(window, shot);
                const int distance = tintDistance(window, shot);
                return shown.isValid() && (shown.lightness() < 128) == dark && distance >= 0 &&
                       (distance > 30) == all;
            };
            const QString name =
                QStringLiteral("compare-%1-%2")
                    .arg(QString::fromLatin1(style).toLower(),
                         all ? QStringLiteral("all") : QStringLiteral("differences"));
            const QImage picture = shoot(window, name, finished);
            QStringList texts{".modeltitle a", "h2", ".specDescriptionDifference",
                              ".specDifference"};
            if (all) {
                texts += {".specDescription", ".specValue"};
            }
            test::expectPageReadable(window, window->ModelView, picture, texts, name);
            const int distance = tintDistance(window, picture);
            ASSERT_GE(distance, 0);
            if (all) {
                EXPECT_GT(distance, 30) << "a differing value stands in a tinted cell";
            } else {
                EXPECT_LT(distance, 30) << "only differences: plain cells";
            }
        }
    }
}

// Both open first where the main window puts them; the comparison steps down and right of the
// model window rather than hide it, and stays on the screen.
TEST_F(CompareWindowScreenshotTest, TheComparisonOpensCascadedFromAnOpenModelWindow) {
    iMac(0)->SetString("TemplateFile", "spectemplate-test.xml");
    QDir().mkpath(resources_ + "/Templates");
    QFile definition(resources_ + "/Templates/spectemplate-test-ipad.xml");
    ASSERT_TRUE(definition.open(QIODevice::WriteOnly));
    definition.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
        "<array><dict><key>Title</key><string>General</string></dict></array>\n"
        "</plist>\n");
    definition.close();
    App().OpenInfoWindow(QStringLiteral("iMac A"), QStringLiteral("iMacs"), 0);
    kit::Window* model = app::firstWindowOfKind(app::kModelWindowMarker);
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(model));

    Compare* window = compare({0, 1, 2, 3});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    test::expectWithinScreen(window, QStringLiteral("compare beside a model window"));
    EXPECT_EQ(window->geometry().topLeft() - model->geometry().topLeft(), QPoint(22, 22));
}

// The first four MacBook Pros of the catalog that ships, as a comparison first opens them:
// the window opens as wide as their words need, within the screen, so every column shows with
// no horizontal scroll bar, no word breaks inside itself and the names break only at spaces.
TEST_F(CompareWindowScreenshotTest, FourShippedModelsOpenWithEveryColumnAndWordWhole) {
    useAppearance("Light");
    forget("WindowLocations");
    InfoWindowMethods::CreateCatalogCipher();
    InfoWindowMethods::CatalogLoader shipped(test::TestEnvironment::buildResources());
    shipped.start();
    shipped.wait();
    ASSERT_NE(shipped.database(), nullptr);
    appServices().database = shipped.database();
    InfoWindowMethods::IWPathToImages =
        QUrl::fromLocalFile(test::TestEnvironment::buildResources() + "/Images").toString();

    Compare* window = compare({0, 1, 2, 3}, "MacBookPros");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(waitForPage(window, "Core 2 Duo"));
    const QString wordsWhole = "!document.documentElement.classList.contains('narrow')";
    const QString noHorizontalScroll =
        "document.scrollingElement.scrollWidth <= document.scrollingElement.clientWidth";
    // A word drawn on two lines has two boxes.
    const QString namesWhole =
        "[...document.querySelectorAll('.modeltitle .word')]"
        ".every((word) => word.getClientRects().length === 1)";
    EXPECT_TRUE(test::waitUntil(
        [&] {
            return evaluate(window, wordsWhole).toBool() &&
                   evaluate(window, noHorizontalScroll).toBool();
        },
        10000))
        << "width " << window->contentSize().width();
    shoot(window, "compare-four-macbook-pros", [&](const QImage&) {
        return evaluate(window, "document.readyState").toString() == "complete";
    });
    EXPECT_TRUE(evaluate(window, namesWhole).toBool());
    EXPECT_GE(evaluate(window, "document.querySelectorAll('.modeltitle .word').length").toInt(),
              12);
    EXPECT_LE(evaluate(window,
                       "[...document.querySelectorAll('.modeltitle')].pop()"
                       ".getBoundingClientRect().right - innerWidth")
                  .toDouble(),
              0.0);
    test::expectWithinScreen(window, QStringLiteral("four MacBook Pros"));
    window->close();
    appServices().database = nullptr;
}

}  // namespace
