// The comparison window: opening and placement, closing, the toolbar switch and search,
// find, Escape, links, the scripts after a load and printing.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest/QTest>

#include "CompareWindowFixture.h"
#include "app/Application.h"
#include "kit/SharedPrinter.h"
#include "kit/WindowList.h"
#include "seams/Seams.h"
#include "shell/InterfaceMethods.h"
#include "shell/MenuBar.h"
#include "shell/MenuItem.h"
#include "store/RememberedState.h"
#include "store/plistDict.h"
#include "support/PdfChecks.h"
#include "support/TestEnvironment.h"

namespace {

void clickSegment(kit::SegmentedControl* control, int segment) {
    auto* button = control->findChild<QToolButton*>(QStringLiteral("segment%1").arg(segment));
    ASSERT_NE(button, nullptr);
    button->click();
}

class CompareWindowOpeningTest : public test::CompareWindowTest {
  protected:
    Compare* open() { return qobject_cast<Compare*>(seams::registry().Compare()); }
};

TEST_F(CompareWindowOpeningTest, PlaceAndSizeFromWhatIsRememberedOrBesideTheMainWindow) {
    struct Case {
        const char* name;
        bool mainWindowOpen;
        std::vector<std::pair<const char*, qint64>> remembered;
        QRect expected;
    };
    const Case cases[] = {
        {"first opening", false, {}, {150, 150, 850, 500}},
        {"first opening beside the main window", true, {}, {500, 200, 850, 500}},
        {"remembered size kept", false, {{"Width", 1600}, {"Height", 900}}, {150, 150, 1600, 900}},
        {"too large", false, {{"Width", 1921}, {"Height", 1081}}, {150, 150, 850, 500}},
        {"on no screen", true, {{"Top", 5000}, {"Left", 5000}}, {50, 150, 850, 500}},
        {"remembered place wins", true, {{"Top", 300}, {"Left", 400}}, {400, 300, 850, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget("WindowLocations");
        for (const auto& [key, value] : c.remembered) {
            remembered()->SetInteger(QString::fromLatin1(key), value);
        }
        QPointer<kit::Window> main;
        if (c.mainWindowOpen) {
            main = new kit::Window;
            main->setWindowTitle(QStringLiteral("Vellotrix"));
            main->moveContentTo(300, 200);
            main->show();
        }
        Compare* window = open();
        EXPECT_EQ(window->contentGeometry(), c.expected);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), "Compare ");
        EXPECT_FALSE(window->ModelView->isEnabled()) << "nothing loaded yet";
        delete window;
        delete main;
    }
}

TEST_F(CompareWindowOpeningTest, OneWindowThatComesBackWhereItWasClosed) {
    Compare* window = open();
    EXPECT_EQ(open(), window);
    EXPECT_EQ(kit::WindowList::windows().size(), 1);
    window->moveContentTo(320, 240);
    window->resizeContent(900, 640);
    window->MainToolbar->SearchField->setRecentSearches({"SuperDrive"});

    ASSERT_TRUE(App().menuBar().choose(QStringLiteral("FileClose")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(Compare::ExistingInstance(), nullptr);
    EXPECT_EQ(InfoWindowMethods::SearchRecentStrings, QStringList{"SuperDrive"});
    EXPECT_EQ(remembered()->GetInteger("Width"), 900);
    Compare* reopened = open();
    EXPECT_EQ(reopened->contentGeometry(), QRect(320, 240, 900, 640));
}

TEST_F(CompareWindowOpeningTest, TheToolbarHoldsTheSwitchAndTheSearchField) {
    NSToolbarCC* toolbar = open()->MainToolbar;
    const QStringList items{"compare", kit::Toolbar::FlexibleSpaceItemIdentifier, "searchfield"};
    EXPECT_EQ(toolbar->defaultItemIdentifiers(), items);
    EXPECT_EQ(toolbar->allowedItemIdentifiers(), items);
    EXPECT_EQ(toolbar->identifier(), "vellotrix.compare.toolbar");
    EXPECT_EQ(toolbar->itemForItemIdentifier("SEARCHFIELD"), toolbar->SearchFieldItem);
    EXPECT_EQ(toolbar->itemForItemIdentifier("Compare"), toolbar->CompareSegmentItem);
    EXPECT_EQ(toolbar->itemForItemIdentifier("flexible"), nullptr);
    EXPECT_EQ(toolbar->CompareSegmentItem->label(), "View");
    EXPECT_EQ(toolbar->CompareSegment->segmentLabel(1), "Only differences");
    EXPECT_EQ(toolbar->SearchFieldItem->label(), "Search");
    EXPECT_EQ(toolbar->SearchField->ReferringWindow, Compare::ExistingInstance());
}

TEST_F(CompareWindowOpeningTest, CloseAndPrintAreEnabledWhileTheWindowIsInFront) {
    Compare* window = open();
    window->activateWindow();
    ASSERT_TRUE(test::waitUntil([&] { return kit::WindowList::frontmost() == window; }));
    App().menuBar().enableMenuItems();
    for (const char* name : {"FileClose", "FilePrint", "FileFind", "FileFindNext"}) {
        EXPECT_TRUE(App().menuBar().findItem(QString::fromLatin1(name))->isEnabled()) << name;
    }
}

// A window with the page of iMac A and iMac B loaded.
class ComparePageTest : public test::CompareWindowTest {
  protected:
    void SetUp() override {
        CompareWindowTest::SetUp();
        window = compare({0, 1});
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(waitForPage(window, "iMac B"));
        field = window->MainToolbar->SearchField;
    }

    QString selection() { return evaluate(window, "window.getSelection().toString()").toString(); }

    Compare* window = nullptr;
    NSToolbarSearchFieldCC* field = nullptr;
};

TEST_F(ComparePageTest, TheSwitchStoresRebuildsAndIsRememberedForLaterWindows) {
    EXPECT_TRUE(window->ModelView->MVContent.contains("Intel Core i5"));
    EXPECT_EQ(window->MainToolbar->CompareSegment->selectedSegment(), 0);

    window->ModelView->MVContent.clear();
    clickSegment(window->MainToolbar->CompareSegment, 1);
    ASSERT_TRUE(waitForPage(window, "October 2012"));
    EXPECT_FALSE(window->ModelView->MVContent.contains("Intel Core i5")) << "equal row left out";
    EXPECT_FALSE(prefs()->GetBoolean("ShowIdenticalCompareEntries", true));
    EXPECT_EQ(window->MainToolbar->CompareSegment->selectedSegment(), 1);

    window->close();
    Compare* later = compare({1, 2});
    EXPECT_EQ(later->MainToolbar->CompareSegment->selectedSegment(), 1);
    ASSERT_TRUE(waitForPage(later, "March 2013"));
    EXPECT_FALSE(later->ModelView->MVContent.contains("Intel Core i5"));
}

TEST_F(ComparePageTest, TypingSearchesThePageAndFindStepsThroughTheMatchesWrapping) {
    window->activateWindow();
    ASSERT_TRUE(App().menuBar().choose(QStringLiteral("FileFind")));
    ASSERT_TRUE(test::waitUntil([&] { return field->hasFocus(); }));
    QTest::keyClicks(field, "imac");
    EXPECT_TRUE(field->hasFocus()) << "typing goes on in the field";
    EXPECT_EQ(field->text(), "imac");
    ASSERT_EQ(window->ModelView->searchCoordinatesStart.size(), 2);
    EXPECT_EQ(window->ModelView->MVSearchPosition, 0);
    EXPECT_TRUE(test::waitUntil([&] { return selection() == "iMac"; }));

    window->_FileFindNext_Action();
    EXPECT_EQ(window->ModelView->MVSearchPosition, 1);
    window->_FileFindNext_Action();
    EXPECT_EQ(window->ModelView->MVSearchPosition, 0) << "after the last match, the first";
    window->_FileFindPrevious_Action();
    EXPECT_EQ(window->ModelView->MVSearchPosition, 1);

    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    ASSERT_EQ(field->text(), "");
    EXPECT_EQ(window->ModelView->searchCoordinatesStart.size(), 2) << "emptying searches nothing";
    window->_FileFindNext_Action();
    window->_FileFindPrevious_Action();
    EXPECT_EQ(window->ModelView->MVSearchPosition, 1) << "an empty field steps nowhere";
}

// Text that stops matching takes the mark off the match and turns the field red; text that
// matches again marks its first match and the field is plain again.
TEST_F(ComparePageTest, TypingPastTheLastMatchShowsNothingWasFound) {
    const auto marked = [&] {
        return evaluate(window, "document.documentElement.classList.contains('found')").toBool();
    };
    field->setFocus();
    QTest::keyClicks(field, "imac");
    ASSERT_TRUE(test::waitUntil([&] { return selection() == "iMac" && marked(); }));
    EXPECT_FALSE(field->notFound());

    QTest::keyClicks(field, "z");
    EXPECT_TRUE(field->notFound());
    EXPECT_TRUE(test::waitUntil([&] { return selection().isEmpty() && !marked(); }));

    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_FALSE(field->notFound());
    EXPECT_TRUE(test::waitUntil([&] { return selection() == "iMac" && marked(); }));
}

TEST_F(ComparePageTest, EscapeEmptiesTheFieldAndKeepsTheSelection) {
    field->setText("October");
    field->Event_Action();
    ASSERT_TRUE(test::waitUntil([&] { return selection() == "October"; }));
    window->ModelView->setFocus();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(selection(), "October");
}

TEST_F(ComparePageTest, WebLinksGoToTheBrowserAndModelLinksOpenTheModel) {
    QStringList openedModels;
    seams::registry().OpenInfoWindow = [&](const QString& title, const QString& category,
                                           qint64 index) {
        openedModels << QStringLiteral("%1 %2 %3").arg(title, category).arg(index);
    };
    struct Case {
        const char* address;
        bool cancelled;
        const char* browser;
        const char* model;
    };
    const Case cases[] = {
        {"http://example.com/a", true, "http://example.com/a", ""},
        {"HTTP://EXAMPLE.COM/B", true, "http://example.com/B", ""},
        {"https://example.com/c", true, "https://example.com/c", ""},
        {"vltx://00000000-0000-4000-8000-000000000003", true, "", "iMac C iMacs 2"},
        {"vltx://00000000-0000-4000-8000-000000000009", true, "", ""},
        {"about:blank", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        opened_.clear();
        openedModels.clear();
        EXPECT_EQ(window->ModelView_CancelLoad(QUrl(QString::fromLatin1(c.address))), c.cancelled);
        EXPECT_EQ(opened_.isEmpty() ? QString() : opened_.front().toString(), c.browser);
        EXPECT_EQ(openedModels.join(u'|'), c.model);
    }

    openedModels.clear();
    evaluate(window, "document.querySelectorAll('td.modeltitle a')[1].click()");
    EXPECT_TRUE(test::waitUntil([&] { return !openedModels.isEmpty(); }));
    EXPECT_EQ(openedModels, QStringList{"iMac B iMacs 1"});
    EXPECT_TRUE(window->ModelView->MVContent.contains("iMac B")) << "the comparison stays";
}

TEST_F(ComparePageTest, TheLoadedPageShowsItsTopBlocksMenusAndDraggingAndTakesTheAccent) {
    const char* blocked =
        "document.body.dispatchEvent(new MouseEvent('%1', {bubbles: true, cancelable: true}))";
    EXPECT_FALSE(evaluate(window, QString::fromLatin1(blocked).arg("contextmenu")).toBool());
    EXPECT_FALSE(evaluate(window, QString::fromLatin1(blocked).arg("dragstart")).toBool());
    EXPECT_FALSE(evaluate(window,
                          "getComputedStyle(document.documentElement)"
                          ".getPropertyValue('--accent-rgb')")
                     .toString()
                     .trimmed()
                     .isEmpty());

    evaluate(window,
             "document.body.style.height = '5000px'; "
             "document.documentElement.scrollTop = 400;");
    ASSERT_GT(evaluate(window, "document.documentElement.scrollTop").toInt(), 0);
    window->ModelView->MVContent.clear();
    ASSERT_TRUE(seams::registry().IWCWBuildComparison(false, {{"iMacs", 0}, {"iMacs", 1}}));
    window->LoadComparison();
    ASSERT_TRUE(waitForPage(window, "iMac B"));
    EXPECT_EQ(evaluate(window, "document.documentElement.scrollTop").toInt(), 0);
}

TEST_F(ComparePageTest, TheTitleCellsOfTheShownModelsShareTheWidth) {
    struct Case {
        std::vector<qint64> models;
        const char* widths;
    };
    const Case cases[] = {
        {{0}, ",,,"},
        {{0, 1}, "35%,35%,,"},
        {{0, 1, 2}, "23%,23%,23%,"},
        {{0, 1, 2, 3}, "15%,15%,15%,15%"},
        {{0, 9, 1}, "35%,35%,,"},  // a model the catalog lacks is not on the page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widths);
        window->ModelView->MVContent.clear();
        compare(c.models);
        ASSERT_TRUE(waitForPage(window, "iMac A"));
        EXPECT_EQ(evaluate(window,
                           "Array.from(document.getElementsByTagName('td')).slice(0, 4)"
                           ".map(cell => cell.style.width).join(',')")
                      .toString(),
                  c.widths);
    }
}

TEST_F(ComparePageTest, PrintingSetsTheMarginsOnTheSharedPrinterAndPrintsThePage) {
    QPrinter& printer = kit::sharedPrinter();
    printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Point);
    prompts_.answerPrintPanel(QString());
    window->activateWindow();
    ASSERT_TRUE(App().menuBar().choose(QStringLiteral("FilePrint")));
    ASSERT_EQ(prompts_.printPanels(), std::vector<QWidget*>{window});
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(20, 30, 20, 30));

    // The page prints as text on light paper within the margins, also in the dark appearance.
    for (const QString style : {"Light", "Dark"}) {
        SCOPED_TRACE(style.toStdString());
        prefs()->SetString("VellotrixUserInterfaceStyle", style);
        InterfaceMethods::SetAppAppearance(false);
        window->ModelView->MVContent.clear();
        App().Event_AppearanceChanged();
        ASSERT_TRUE(waitForPage(window, "iMac B"));

        const QString pdf = test::TestEnvironment::temporaryFolder() + "/" + style + ".pdf";
        prompts_.answerPrintPanel(pdf);
        QSignalSpy finished(window->ModelView, &kit::HTMLView::printFinished);
        window->PrintCompare();
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_TRUE(finished.front().front().toBool());
        const QStringList pages = test::pdfPageTexts(pdf);
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_TRUE(pages.join(u'\f').contains("Intel Core i5"));
        const QImage page = test::pdfPageImage(pdf, 1);
        // A point is a pixel of the page picture; its edge pixel may be smoothed.
        const QMargins blank = test::blankEdges(page) + QMargins(1, 1, 1, 1);
        EXPECT_GE(blank.left(), 20);
        EXPECT_GE(blank.right(), 20);
        EXPECT_GE(blank.top(), 30);
        EXPECT_GE(blank.bottom(), 30);
        EXPECT_GT(test::averageGrey(page), 200) << "light paper";
    }
    prefs()->SetString("VellotrixUserInterfaceStyle", "Light");
    InterfaceMethods::SetAppAppearance(false);
}

}  // namespace
