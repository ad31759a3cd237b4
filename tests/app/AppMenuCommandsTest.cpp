#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QtTest/QTest>

#include "BuildSettings.h"
#include "app/AppCoreFixture.h"
#include "app/VellotrixUpdate.h"
#include "kit/WindowList.h"
#include "platform/DesktopServices.h"
#include "seams/Seams.h"
#include "store/AppServices.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

class AppMenuCommandsTest : public test::AppCoreTest {
  protected:
    void SetUp() override {
        AppCoreTest::SetUp();
        openPreferences();
        app()._ApplicationAddMenuHandlers();
    }
    void TearDown() override {
        kit::Window::setMenuBarFactory({});
        VellotrixUpdate::VXUpdate.reset();
        AppCoreTest::TearDown();
    }

    bool enabled(const char* item) { return bar().findItem(item)->isEnabled(); }

    QStringList windowItems() {
        QStringList items;
        for (int index = 1;; ++index) {
            const MenuItem* item = bar().findMember("windowsmenu", index);
            if (item == nullptr) {
                return items;
            }
            items << QStringLiteral("%1%2%3")
                         .arg(item->hasCheckMark() ? "✓" : "")
                         .arg(item->text())
                         .arg(item->isVisible() ? "" : " (hidden)");
        }
    }
};

// Once the menu bar is installed every window shows it, and a shortcut pressed in a window
// reaches the application's handler.
TEST_F(AppMenuCommandsTest, EveryWindowShowsTheBarAndItsShortcutsWork) {
    connectProgram();
    kit::Window* window = openWindow("Mac");
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(test::waitUntil([window] { return window->isActiveWindow(); }));

    ASSERT_NE(window->menuBar(), nullptr);
    QStringList menus;
    for (const QAction* menu : window->menuBar()->actions()) {
        menus << menu->text();
    }
    EXPECT_EQ(menus, QStringList({"File", "Edit", "View", "Go", "Window", "Help"}));
    EXPECT_EQ(window->menuBar()->actions()[0], bar().findItem("File")->action());

    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(window->isMinimized());
}

TEST_F(AppMenuCommandsTest, BeforeTheCatalogIsReadyItsCommandsStayDisabled) {
    bar().enableMenuItems();

    for (const char* item :
         {"AppleAbout", "FileMainWindow", "FileGoto", "FileTrivia", "FileFind"}) {
        EXPECT_FALSE(enabled(item)) << item;
    }
    for (const char* item :
         {"ApplePreferences", "WindowMinimize", "WindowZoom", "AppleReportBugs"}) {
        EXPECT_TRUE(enabled(item)) << item;
    }
}

TEST_F(AppMenuCommandsTest, OnceTheCatalogIsReadyItsCommandsAreEnabled) {
    loadCatalog();
    kit::Window* window = openWindow("Front");
    MenuHandlers windowHandlers(window);
    windowHandlers.add("FileFind", [] { return true; });
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(test::waitUntil([window] { return window->isActiveWindow(); }));

    bar().enableMenuItems();

    for (const char* item : {"AppleAbout", "FileFind", "FileMainWindow", "AppleReportBugs",
                             "FileGoto", "FileTrivia"}) {
        EXPECT_TRUE(enabled(item)) << item;
    }
}

// Until a window is part of the program, the commands that would show it stay disabled;
// so does Find while no window answers it.
TEST_F(AppMenuCommandsTest, CommandsWhoseWindowIsMissingStayDisabled) {
    loadCatalog();
    seams::clearAllSeams();

    bar().enableMenuItems();

    for (const char* item :
         {"AppleAbout", "ApplePreferences", "AppleReportBugs", "AppleCheckforUpdates", "FileGoto",
          "FileTrivia", "FileMMInsights", "FileFind"}) {
        EXPECT_FALSE(enabled(item)) << item;
    }
    EXPECT_TRUE(enabled("FileMainWindow"));
}

TEST_F(AppMenuCommandsTest, TriviaWithoutAQuestionItCanShowStaysDisabled) {
    loadCatalog();
    plistDict* table = appServices().database->root()->child("VellotrixData")->child("Trivia");
    for (qint64 i = 0; i < table->count(); ++i) {
        table->index(i)->SetInteger("QuestionAnswer", qint64(9));  // names no answer
    }

    bar().enableMenuItems();

    EXPECT_FALSE(enabled("FileTrivia"));
    EXPECT_TRUE(enabled("FileGoto"));
}

TEST_F(AppMenuCommandsTest, TheSupportStatusItemSaysWhatChoosingItWillDo) {
    bar().enableMenuItems();
    EXPECT_EQ(bar().findItem("ViewSupportStatus")->text(), "Hide Vintage and Obsolete models");
    EXPECT_FALSE(prefsRoot()->GetBoolean("HideVintageandObsolete", true));

    prefsRoot()->SetBoolean("HideVintageandObsolete", true);
    bar().enableMenuItems();
    EXPECT_EQ(bar().findItem("ViewSupportStatus")->text(), "Show Vintage and Obsolete models");
}

TEST_F(AppMenuCommandsTest, EnterFullScreenIsHiddenOnceTheMenusWereEnabled) {
    EXPECT_TRUE(bar().findItem("EnterFullScreenItem")->isVisible());

    bar().enableMenuItems();

    EXPECT_FALSE(bar().findItem("EnterFullScreenItem")->isVisible());
}

TEST_F(AppMenuCommandsTest, TheUpdateItemShowsItsSymbolFromMacOS26) {
    bar().enableMenuItems();
    EXPECT_TRUE(bar().findItem("AppleCheckforUpdates")->action()->icon().isNull());

    qputenv("VELLOTRIX_RESOURCES", test::TestEnvironment::buildResources().toUtf8());
    qputenv("VELLOTRIX_OS_VERSION", "26.0");
    bar().enableMenuItems();
    EXPECT_FALSE(bar().findItem("AppleCheckforUpdates")->action()->icon().isNull());
}

TEST_F(AppMenuCommandsTest, AboutShowsTheAlternativeWindowWhileOptionIsHeld) {
    loadCatalog();
    kit::Window* window = openWindow("Front");

    bar().choose("AppleAbout");
    QTest::keyPress(window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    bar().choose("AppleAbout");
    QTest::keyRelease(window->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    bar().choose("AppleAbout");

    EXPECT_EQ(requests_.calls, QStringList({"AboutBox", "AboutBox2", "AboutBox"}));
}

struct CommandCase {
    const char* item;
    bool (Application::*handler)();
    bool result;
    QStringList calls;
};

class CommandTest : public AppMenuCommandsTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTest, ShowsItsWindowAndAnswersAsTheMenuExpects) {
    loadCatalog();

    EXPECT_EQ((app().*GetParam().handler)(), GetParam().result);
    EXPECT_EQ(requests_.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTest,
    testing::Values(
        CommandCase{
            "ApplePreferences", &Application::_ApplePreferences_Action, false, {"Preferences"}},
        CommandCase{
            "AppleReportBugs", &Application::_AppleReportBugs_Action, true, {"FeedbackWindow "}},
        CommandCase{"FileGoto", &Application::_FileGoto_Action, true, {"GoToModel"}},
        CommandCase{"FileTrivia", &Application::_FileTrivia_Action, true, {"TriviaWindow"}},
        CommandCase{
            "FileMMInsights", &Application::_FileMMInsights_Action, true, {"MyModelsInsights"}},
        CommandCase{"CheckWithoutAnUpdater", &Application::_AppleCheckforUpdates_Action, true, {}},
        CommandCase{"MinimizeWithNoWindow", &Application::_WindowMinimize_Action, false, {}},
        CommandCase{"ZoomWithNoWindow", &Application::_WindowZoom_Action, true, {}}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.item; });

TEST_F(AppMenuCommandsTest, CheckForUpdatesAsksTheUpdater) {
    VellotrixUpdate::VXUpdate = std::make_unique<VXSUUpdater>();

    EXPECT_TRUE(app()._AppleCheckforUpdates_Action());

    EXPECT_EQ(requests_.calls, QStringList{"checkForUpdates"});
}

TEST_F(AppMenuCommandsTest, HelpAndTheCompanionAppOpenTheirPages) {
    EXPECT_TRUE(app()._HelpHelp_Action());
    EXPECT_TRUE(app()._HelpVellotrixiOS_Action());

    EXPECT_EQ(opened_, QList<QUrl>({QUrl(build_settings::kHelpUrl),
                                    QUrl(build_settings::kCompanionAppUrl)}));
}

TEST_F(AppMenuCommandsTest, HelpAndTheCompanionAppSayWhenNoProgramOpensTheirPages) {
    platform::DesktopServices::setOpener([](const QUrl&) { return false; });
    prompts_.answerAlert(kit::AlertButton::Action);
    prompts_.answerAlert(kit::AlertButton::Action);

    EXPECT_TRUE(app()._HelpHelp_Action());
    EXPECT_TRUE(app()._HelpVellotrixiOS_Action());

    ASSERT_EQ(prompts_.alerts().size(), 2u);
    EXPECT_EQ(prompts_.alerts()[0].message, QString("The link “%1” cannot be opened.")
                                                .arg(QString::fromUtf8(build_settings::kHelpUrl)));
    EXPECT_EQ(prompts_.alerts()[1].message,
              QString("The link “%1” cannot be opened.")
                  .arg(QString::fromUtf8(build_settings::kCompanionAppUrl)));
}

TEST_F(AppMenuCommandsTest, MainWindowShowsTheMainWindow) {
    EXPECT_FALSE(app()._FileMainWindow_Action());

    EXPECT_TRUE(app().CheckIfMainWindowIsOpen());
}

TEST_F(AppMenuCommandsTest, MinimizeTakesTheFrontmostWindow) {
    kit::Window* back = openWindow("Back");
    kit::Window* front = openWindow("Front");

    app()._WindowMinimize_Action();

    EXPECT_TRUE(front->isMinimized());
    EXPECT_FALSE(back->isMinimized());
}

TEST_F(AppMenuCommandsTest, ZoomTwiceGivesTheFirstSizeStateBack) {
    kit::Window* window = openWindow("Front");

    app()._WindowZoom_Action();
    EXPECT_TRUE(window->isMaximized());
    app()._WindowZoom_Action();
    EXPECT_FALSE(window->isMaximized());
}

TEST_F(AppMenuCommandsTest, TheWindowListNamesTheOpenWindowsFrontToBack) {
    openWindow("Back");
    openWindow("");
    openWindow("Front");

    app().BuildWindowsMenu();

    EXPECT_EQ(app().WindowMenuCount, 3);
    EXPECT_EQ(windowItems(), QStringList({"✓Front", " (hidden)", "Back"}));
}

TEST_F(AppMenuCommandsTest, RebuildingTheWindowListRemovesTheItemsOfClosedWindows) {
    kit::Window* closing = openWindow("Closing");
    app().BuildWindowsMenu();
    delete closing;

    app().BuildWindowsMenu();

    EXPECT_EQ(app().WindowMenuCount, 0);
    EXPECT_TRUE(windowItems().isEmpty());
    EXPECT_NE(bar().findMember("windowsmenu", 0), nullptr) << "the template stays";
}

TEST_F(AppMenuCommandsTest, AWindowItemShowsTheWindowAtItsPosition) {
    kit::Window* back = openWindow("Back");
    openWindow("Front");

    EXPECT_FALSE(app()._windowsmenu_Action(2));

    EXPECT_TRUE(test::waitUntil([back] { return kit::WindowList::frontmost() == back; }));
    EXPECT_FALSE(app()._windowsmenu_Action(7));
}

}  // namespace
