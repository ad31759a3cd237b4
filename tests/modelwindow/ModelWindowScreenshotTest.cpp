// A model window on the real display, in the light and the dark appearance, the text of its
// sheets, and the find's selection on the shipped page template.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest/QTest>

#include "ModelWindowFixture.h"
#include "modelwindow/AddResource.h"
#include "seams/Seams.h"
#include "shell/InterfaceMethods.h"
#include "specsheet/PageHandover.h"
#include "store/plistDict.h"
#include "support/PageChecks.h"
#include "support/WindowChecks.h"

namespace {

class ModelWindowScreenshotTest : public test::ModelWindowTest {
  protected:
    void SetUp() override {
        ModelWindowTest::SetUp();
        copyFromBuild("Symbols");
        addModel("iMacs", {{"ModelName", "iMac (Fixture, 2012)"},
                           {"AppleFileIcon", "test-icon.png"},
                           {"Image", "test-hero.png"},
                           {"StartupChime", "chime-modern"}});
    }

    void TearDown() override {
        useAppearance("Light");
        ModelWindowTest::TearDown();
    }

    // The program's own pictures, so that the toolbar looks as it does for a user.
    void copyFromBuild(const QString& folder) {
        const QDir source(test::TestEnvironment::buildResources() + u'/' + folder);
        QDir().mkpath(resources_ + u'/' + folder);
        for (const QString& name : source.entryList(QDir::Files)) {
            QFile::copy(source.filePath(name), resources_ + u'/' + folder + u'/' + name);
        }
    }

    void useAppearance(const QString& style) {
        prefs()->SetString("VellotrixUserInterfaceStyle", style);
        InterfaceMethods::SetAppAppearance(false);
    }

    // The window as the screen shows it, saved for a person to look at and checked.
    static QImage shoot(QWidget* window, const QString& name) {
        QTest::qWait(500);
        const QImage picture = window->screen()->grabWindow(window->winId()).toImage();
        test::keepAndCheck(window, picture, name);
        return picture;
    }
};

TEST_F(ModelWindowScreenshotTest, AFixtureModelInTheLightAndTheDarkAppearance) {
    for (const char* style : {"Light", "Dark"}) {
        useAppearance(style);
        ModelWindow* window = open("iMacs", 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(waitForPage(window, "iMacs model 0 page"));
        const QImage picture = shoot(window, QStringLiteral("modelwindow-%1").arg(style).toLower());
        EXPECT_FALSE(picture.isNull());
        window->close();
    }
}

TEST_F(ModelWindowScreenshotTest, TheNotesSegmentAndTheLinkSheetInBothAppearances) {
    for (const char* picture : {"LinkWeb2x.png", "LinkDocument2x.png"}) {
        QFile::copy(test::TestEnvironment::buildResources() + u'/' + QLatin1String(picture),
                    resources_ + u'/' + QLatin1String(picture));
    }
    prefs()->SetString("IWSelectedSegmentName", "Notes");
    for (const char* style : {"Light", "Dark"}) {
        useAppearance(style);
        ModelWindow* window = open("iMacs", 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->notes->setPlainText("Bought at a flea market.\nNeeds a new PRAM battery.");
        window->rlist->Event_DropObject({resources_});
        window->rlist->setSelectedRow(1);
        const QString lower = QString::fromLatin1(style).toLower();
        EXPECT_FALSE(shoot(window, "modelwindow-notes-" + lower).isNull());

        window->AddRemoveButtons1_Pressed(0);
        auto* sheet = window->findChild<AddResource*>();
        ASSERT_NE(sheet, nullptr);
        sheet->desc->setText("Service manual");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        EXPECT_FALSE(shoot(sheet, "linksheet-" + lower).isNull());
        sheet->reject();
        window->close();
    }
}

// Real sheets, as the page builder writes them, on the shipped page template: headings,
// labels and values on and off the stripes, links, and the history's credits.
TEST_F(ModelWindowScreenshotTest, TheSheetsTextReadsInBothAppearances) {
    struct Sheet {
        const char* segment;
        const char* page;
        const char* shownText;
        QStringList selectors;
    };
    const Sheet sheets[] = {
        {"General",
         "specsheet/MacGeneral.html",
         "Model Identifier",
         {"h2", "tr:not(.odd) > .specDescription", "tr.odd > .specDescription",
          "tr:not(.odd) > .specValue", "tr.odd > .specValue", "a"}},
        {"History",
         "specsheet/MacHistory.html",
         "Project Name",
         {".specValueHistory", "historySource", "historyLicense", "a"}},
    };
    for (const Sheet& sheet : sheets) {
        QFile page(test::fixturePath(QLatin1String(sheet.page)));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << sheet.page;
        const QString details = QString::fromUtf8(page.readAll());
        seams::registry().IWBuildModel = [&details](const QString&, qint64, const QString&) {
            specsheet::WritePageHandover(details);
        };
        prefs()->SetString("IWSelectedSegmentName", sheet.segment);
        for (const char* style : {"Light", "Dark"}) {
            useAppearance(style);
            ModelWindow* window = open("iMacs", 0);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            ASSERT_TRUE(waitForPage(window, sheet.shownText)) << sheet.page;
            const QString name =
                QStringLiteral("modelwindow-%1-%2")
                    .arg(QString::fromLatin1(sheet.segment), QString::fromLatin1(style))
                    .toLower();
            const QImage picture = shoot(window, name);
            test::expectPageReadable(window, window->ModelView, picture, sheet.selectors, name);
            window->close();
        }
    }
}

// Each new model window steps down and right of the one before, and all stay on the screen,
// also where the screen is shorter than a window.
TEST_F(ModelWindowScreenshotTest, ThreeModelWindowsCascadeWithinTheScreen) {
    useAppearance("Light");
    for (const char* name : {"iMac (Fixture, 2013)", "iMac (Fixture, 2014)"}) {
        addModel("iMacs", {{"ModelName", name}, {"Image", "test-hero.png"}});
    }
    QList<ModelWindow*> windows;
    for (qint64 index = 0; index < 3; ++index) {
        ModelWindow* window = open("iMacs", index);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(waitForPage(window, QStringLiteral("iMacs model %1 page").arg(index)));
        test::expectWithinScreen(window, QStringLiteral("model window %1").arg(index));
        windows.append(window);
    }
    for (int i = 1; i < windows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(windows[i]->geometry().topLeft() - windows[i - 1]->geometry().topLeft(),
                  QPoint(22, 22));
    }
    shoot(windows.last(), QStringLiteral("modelwindow-cascade"));
}

TEST_F(ModelWindowScreenshotTest, TheFoundTextIsSelectedOnTheShippedTemplate) {
    ModelWindow* window = open("iMacs", 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(waitForPage(window, "iMacs model 0 page"));
    for (const char* term : {"General", "model 0", "PAGE"}) {
        window->SearchStart(term);
        EXPECT_TRUE(test::waitUntil([&] {
            return evaluate(window, "window.getSelection().toString()")
                       .toString()
                       .compare(term, Qt::CaseInsensitive) == 0;
        })) << term;
    }
}

// The found text stands out in yellow while the typing stays in the field, and a text that
// is not in the page turns the field red, in the light and the dark appearance.
TEST_F(ModelWindowScreenshotTest, TheFoundTextStandsOutAndAMissShowsInTheField) {
    const auto share = [](const QImage& picture, const QRect& area, auto test) {
        const QRect inside = area.intersected(picture.rect());
        int count = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                count += test(picture.pixelColor(x, y)) ? 1 : 0;
            }
        }
        return inside.isEmpty() ? 0.0 : double(count) / (inside.width() * inside.height());
    };
    const auto yellow = [](const QColor& c) {
        return c.red() > 200 && c.green() > 170 && c.blue() < 120;
    };
    const auto reddish = [](const QColor& c) {
        return c.red() > c.green() + 30 && c.red() > c.blue() + 30;
    };
    for (const char* style : {"Light", "Dark"}) {
        useAppearance(style);
        ModelWindow* window = open("iMacs", 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(waitForPage(window, "iMacs model 0 page"));
        window->activateWindow();
        NSToolbarSearchFieldMW* field = window->MainToolbar->SearchField;
        field->setFocus();
        QTest::keyClicks(field, "model 0");
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(test::waitUntil([&] {
            return evaluate(window, "window.getSelection().toString()").toString() == "model 0";
        }));
        const QString lower = QString::fromLatin1(style).toLower();
        const QImage found = shoot(window, "modelwindow-found-" + lower);
        const qreal scale = qreal(found.width()) / window->width();
        const QVariantList box =
            evaluate(window,
                     "(() => { const r = window.getSelection().getRangeAt(0)"
                     ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
                .toList();
        ASSERT_EQ(box.size(), 4);
        const QRect marked(window->ModelView->mapTo(window, QPoint(box[0].toInt(), box[1].toInt())),
                           QSize(box[2].toInt(), box[3].toInt()));
        EXPECT_GT(share(found, QRect(marked.topLeft() * scale, marked.size() * scale), yellow), 0.4)
            << lower.toStdString();

        field->selectAll();
        QTest::keyClicks(field, "zebra");
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(field->notFound());
        const QImage missed = shoot(window, "modelwindow-notfound-" + lower);
        const QRect inField(field->mapTo(window, QPoint(0, 0)), field->size());
        EXPECT_GT(share(missed, QRect(inField.topLeft() * scale, inField.size() * scale), reddish),
                  0.5)
            << lower.toStdString();
        window->close();
    }
}

}  // namespace
