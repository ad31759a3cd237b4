// The page of a segment: its styles and sizes, the handover file, and the links in it.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include "ModelWindowFixture.h"
#include "kit/WindowList.h"
#include "seams/Seams.h"
#include "shell/InterfaceMethods.h"
#include "specsheet/PageHandover.h"
#include "store/plistDict.h"

namespace {

class ModelWindowPageTest : public test::ModelWindowTest {
  protected:
    void SetUp() override {
        ModelWindowTest::SetUp();
        addModel("iMacs", {{"ModelName", "iMac A"}});
        addModel("iMacs", {{"ModelName", "iMac B"}});
    }

    void TearDown() override {
        useAppearance("Light");
        ModelWindowTest::TearDown();
    }

    void useAppearance(const QString& style) {
        prefs()->SetString("VellotrixUserInterfaceStyle", style);
        InterfaceMethods::SetAppAppearance(false);
    }

    QString pageSheet(ModelWindow* window) {
        return evaluate(window,
                        "Array.from(document.querySelectorAll('style'))"
                        ".map(s => s.textContent).join('\\n')")
            .toString();
    }

    QString computed(ModelWindow* window, const QString& selector, const QString& property) {
        return evaluate(window, QStringLiteral("getComputedStyle(document.querySelector('%1'))"
                                               ".getPropertyValue('%2')")
                                    .arg(selector, property))
            .toString();
    }
};

struct SizeCase {
    const char* sourceText;  // nullptr: no such preference
    const char* small;
    const char* stored;
};

TEST_F(ModelWindowPageTest, TheTextSizeSettingChoosesThePagesFontSizes) {
    const SizeCase cases[] = {{"Large", "13px", "Large"},
                              {"Small", "11px", "Small"},
                              {nullptr, "11px", "Small"},
                              {"Huge", "11px", "Huge"}};
    for (const SizeCase& c : cases) {
        if (c.sourceText != nullptr) {
            prefs()->SetString("SourceText", c.sourceText);
        } else {
            prefs()->Remove(QStringLiteral("SourceText"));
        }
        ModelWindow* window = open("iMacs", 0);
        ASSERT_TRUE(waitForPage(window, "iMacs model 0 page"));
        EXPECT_EQ(computed(window, ".specValue", "font-size"), c.small) << c.stored;
        EXPECT_EQ(prefs()->GetString("SourceText"), c.stored);
        window->close();
    }
}

TEST_F(ModelWindowPageTest, TheSheetFollowsTheAppearanceWhenThePageIsBuilt) {
    ModelWindow* window = open("iMacs", 0);
    ASSERT_TRUE(waitForPage(window, "iMacs model 0 page"));
    EXPECT_FALSE(pageSheet(window).contains(":root"));
    EXPECT_TRUE(pageSheet(window).contains("#005FCC"));
    EXPECT_NE(computed(window, "h2", "color"), "rgb(0, 0, 0)") << "a grey, not black";

    useAppearance("Dark");
    window->ModelView->MVContent.clear();
    window->ChangeViews(window->LastView);
    ASSERT_TRUE(waitForPage(window, "iMacs model 0 page"));
    EXPECT_TRUE(pageSheet(window).contains(":root"));
    EXPECT_EQ(computed(window, ":root", "color-scheme"), "dark");
    EXPECT_EQ(computed(window, ".specValue", "color"), "rgb(255, 255, 255)");
    EXPECT_EQ(window->comments->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(ModelWindowPageTest, ADisplayTakesTheHandoverFileAndASecondOneChangesNothing) {
    ModelWindow* window = open("iMacs", 0);
    ASSERT_TRUE(waitForPage(window, "iMacs model 0 page"));
    EXPECT_FALSE(QFile::exists(specsheet::PageHandoverFile()));
    EXPECT_TRUE(window->ModelView->isEnabled());

    specsheet::WritePageHandover("<div id=\"infowindow\">Second page</div>");
    window->LoadDetails();
    EXPECT_FALSE(QFile::exists(specsheet::PageHandoverFile()));
    ASSERT_TRUE(waitForPage(window, "Second page"));
    QSignalSpy loads(window->ModelView, &kit::HTMLView::loadStarted);
    window->LoadDetails();
    EXPECT_FALSE(loads.wait(500));
}

TEST_F(ModelWindowPageTest, ALoadedPageOpensAtTheRememberedScrollOffset) {
    seams::registry().IWBuildModel = [](const QString&, qint64, const QString&) {
        specsheet::WritePageHandover(
            "<div id=\"infowindow\"><div style=\"height:4000px\">Tall page</div></div>");
    };
    ModelWindow* window = open("iMacs", 0);
    ASSERT_TRUE(waitForPage(window, "Tall page"));
    EXPECT_EQ(evaluate(window, "document.documentElement.scrollTop").toInt(), 0);
    window->ModelView->MVContent.clear();
    window->MVScrollPosition = 300;
    seams::registry().IWBuildModel(QString(), 0, QString());
    window->LoadDetails();
    ASSERT_TRUE(waitForPage(window, "Tall page"));
    EXPECT_TRUE(test::waitUntil(
        [&] { return evaluate(window, "document.documentElement.scrollTop").toInt() == 300; }));
}

struct LinkCase {
    const char* url;
    bool cancelled;
    const char* outcome;  // what went to the desktop or which window opened
};

TEST_F(ModelWindowPageTest, WebLinksGoToTheBrowserAndTheSheetsOwnLinksOpenWindows) {
    const QString uuidB = ModelWindow::catalogRecord("iMacs", 1)->GetString("UUID");
    ModelWindow* window = open("iMacs", 0);
    const LinkCase cases[] = {
        {"http://example.org/a", true, "desktop http://example.org/a"},
        {"HTTPS://example.org/b", true, "desktop https://example.org/b"},
        {"vltx://openbenchmarks", true, "PerformanceResults4 iMacs 0"},
        {"VLTX://OpenBenchmarks", true, "PerformanceResults4 iMacs 0"},
        {"vltx://00000000-0000-4000-8000-999999999999", true, ""},
        {"data:text/html,page", false, ""},
        {"about:blank", false, ""},
    };
    for (const LinkCase& c : cases) {
        opened_.clear();
        requests_.clear();
        EXPECT_EQ(window->ModelView_CancelLoad(QUrl(c.url)), c.cancelled) << c.url;
        QStringList outcome = requests_;
        for (const QUrl& url : opened_) {
            outcome << "desktop " + url.toString();
        }
        EXPECT_EQ(outcome.join(", "), c.outcome) << c.url;
    }
    EXPECT_TRUE(prefs()->child("WindowLocations")->child("PerformanceScores")->Exists("Top"));
    EXPECT_EQ(kit::WindowList::windows().size(), 1);

    EXPECT_TRUE(window->ModelView_CancelLoad(QUrl("vltx://" + uuidB.toLower())));
    ASSERT_NE(windowTitled("iMac B"), nullptr);
    EXPECT_EQ(kit::WindowList::windows().size(), 2);
}

}  // namespace
