#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/AppFixture.h"
#include "app/WindowKinds.h"
#include "kit/WindowList.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/NSToolbarMain.h"
#include "mainwindow/SidebarRow.h"
#include "mymodels/VXUserData.h"
#include "platform/Folders.h"
#include "platform/PlistTool.h"
#include "platform/Updater.h"
#include "seams/Seams.h"
#include "settings/Preferences.h"
#include "shell/MenuBar.h"
#include "store/RememberedState.h"
#include "store/VXError.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

using platform::Folders;
using test::AppTest;

// Waits until the program's own main window shows.
bool waitForTheProgramsMainWindow() {
    return test::waitUntil(
        [] {
            const MainWindow* window = MainWindow::ExistingInstance();
            return window != nullptr && window->isVisible();
        },
        10000);
}

// A started program with a preferences file, as from the second run on.
class QuitTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        test::writePreferences("<key>Currency</key><string>EUR</string>");
        open();
    }
};

TEST_F(QuitTest, SavesSearchesIntoThePreferencesThenEveryDocument) {
    QFile::setPermissions(Folders::preferencesFile(), QFile::ReadOwner | QFile::WriteOwner);
    InfoWindowMethods::SearchRecentStrings = {"Cube"};
    app().resources->root()->SetString("Marker", "annotations");

    app().Event_Close();

    plist prefs(Folders::preferencesFile());
    EXPECT_EQ(prefs.root()->child("RecentSearches")->GetString("0"), "Cube");
    EXPECT_EQ(prefs.root()->GetString("Currency"), "EUR");
    EXPECT_EQ(plist(VXUserData::LocalAnnotationsFile()).root()->GetString("Marker"), "annotations");
    EXPECT_TRUE(plist(VXUserData::LocalMyModelsFile()).root()->Exists("LastUpdated"));
    EXPECT_TRUE(QDir(Folders::applicationCaches()).entryList({"*.lockfile"}).isEmpty());
    for (const QString& saved : {Folders::preferencesFile(), VXUserData::LocalAnnotationsFile(),
                                 VXUserData::LocalMyModelsFile()}) {
        EXPECT_FALSE(QFileInfo(saved).permissions() & (QFile::ReadGroup | QFile::ReadOther))
            << qPrintable(saved) << " is its owner's alone";
    }
}

// Binary documents are read through working copies in the Caches folder, which hold the
// person's records: none is left after a quit.
TEST_F(AppTest, AQuitLeavesNoWorkingCopyOfABinaryCollectionOrNotes) {
    test::writePreferences("<key>Currency</key><string>EUR</string>");
    QDir().mkpath(QFileInfo(VXUserData::LocalMyModelsFile()).path());
    const QByteArray marked =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n<dict>\n<key>Marker</key>\n"
        "<string>binary</string>\n</dict>\n</plist>\n";
    for (const QString& document :
         {VXUserData::LocalMyModelsFile(), VXUserData::LocalAnnotationsFile()}) {
        test::writeTextFile(document, *platform::PlistTool::toBinary(marked));
    }
    connectProgram();
    open();
    ASSERT_TRUE(waitForTheProgramsMainWindow());
    const QDir caches(Folders::applicationCaches());
    ASSERT_EQ(caches.entryList({"*-models.db", "*-vellotrix.db"}, QDir::Files).size(), 2);

    delete MainWindow::ExistingInstance();
    app().Event_Close();
    restart();

    EXPECT_EQ(caches.entryList(QDir::Files), QStringList());
    EXPECT_TRUE(platform::PlistTool::isBinary(test::readFile(VXUserData::LocalMyModelsFile())));
}

TEST_F(QuitTest, AChangeIsWrittenWithinSecondsWithoutAQuit) {
    app().resources->root()->SetString("Marker", "annotations");
    app().prefs.setString("Currency", "GBP");

    EXPECT_TRUE(test::waitUntil([] {
        return plist(VXUserData::LocalAnnotationsFile()).root()->ReadText("Marker") ==
                   "annotations" &&
               plist(Folders::preferencesFile()).root()->ReadText("Currency") == "GBP";
    }));
}

// The label name of the settings' Labels page, the search typed in the main window and a
// setting chosen are on disk seconds after the settings window closes, with no quit.
TEST_F(AppTest, EveryChangeAPersonMakesIsWrittenWithinSecondsWithoutAQuit) {
    test::writePreferences("<key>Units</key><string>US</string>");
    connectProgram();
    open();
    ASSERT_TRUE(waitForTheProgramsMainWindow());

    NSToolbarSearchField* search = MainWindow::Instance()->MainToolbar->SearchField;
    QTest::keyClicks(search, "Cube");
    QTest::keyClick(search, Qt::Key_Return);
    app().menuBar().findItem("ApplePreferences")->action()->trigger();
    Preferences* settings = Preferences::ExistingInstance();
    ASSERT_NE(settings, nullptr);
    settings->labelfield[3]->selectAll();
    QTest::keyClicks(settings->labelfield[3], "Work");
    settings->units->setCurrentIndex(1);
    settings->close();

    EXPECT_TRUE(test::waitUntil(
        [] {
            plist stored(Folders::preferencesFile());
            plistDict* labels = stored.root()->child("ColorLabels");
            return stored.root()->child("RecentSearches")->ReadText("0") == "Cube" &&
                   labels->count() == 8 && labels->index(2)->ReadText("Name") == "Work" &&
                   stored.root()->ReadText("Units") == "ME";
        },
        10000));
    delete MainWindow::ExistingInstance();
}

// Preferences as an earlier run leaves them hold searches already. A search typed once the
// program has written what it changed at start-up, with nothing changed after it, is on
// disk within two rounds of the prompt saves.
TEST_F(AppTest, ASearchReachesPreferencesThatHoldSearchesAlreadyWithinSeconds) {
    test::writePreferences("<key>RecentSearches</key><array/>");
    connectProgram();
    open();
    ASSERT_TRUE(waitForTheProgramsMainWindow());
    // The update check, five seconds after the main window opens, is the start-up's last
    // change.
    ASSERT_TRUE(test::waitUntil(
        [this] {
            const QByteArray stored = test::readFile(Folders::preferencesFile());
            return stored.contains("SUCheckAtStartup") && stored == app().prefs.get()->toBytes();
        },
        15000));

    NSToolbarSearchField* search = MainWindow::Instance()->MainToolbar->SearchField;
    QTest::keyClicks(search, "iMac");
    QTest::keyClick(search, Qt::Key_Return);

    EXPECT_TRUE(test::waitUntil(
        [] {
            return plist(Folders::preferencesFile())
                       .root()
                       ->child("RecentSearches")
                       ->ReadText("0") == "iMac";
        },
        5000));
    delete MainWindow::ExistingInstance();
}

// A window a person moves or resizes, and a sidebar group closed, are on disk seconds
// later, every window still open and no quit.
TEST_F(AppTest, WindowPlacesSizesAndGroupsAreWrittenWithinSecondsWithoutAQuit) {
    connectProgram();
    open();
    ASSERT_TRUE(waitForTheProgramsMainWindow());
    MainWindow* main = MainWindow::Instance();
    main->moveContentTo(210, 220);
    main->resizeContent(900, 700);
    int group = 0;
    while (!sidebar::IsGroupRow(*main->clist, group)) {
        ++group;
    }
    const QString groupName = main->clist->cell(group, 0);
    main->clist->setRowExpanded(group, false);
    seams::registry().Compare();
    app()._FileTrivia_Action();
    const std::vector<std::pair<QRgb, QPoint>> moves{{app::kCompareMarker, {320, 330}},
                                                     {app::kTriviaWindowMarker, {340, 350}}};
    for (const auto& [marker, place] : moves) {
        kit::Window* window = app::firstWindowOfKind(marker);
        ASSERT_NE(window, nullptr) << marker;
        window->moveContentTo(place.x(), place.y());
    }
    app::firstWindowOfKind(app::kCompareMarker)->resizeContent(800, 500);

    EXPECT_TRUE(test::waitUntil(
        [&] {
            plist stored(Folders::preferencesFile());
            plistDict* places = stored.root()->child("WindowLocations");
            const auto at = [&](const char* window, int left, int top) {
                return places->child(window)->ReadText("Left") == QString::number(left) &&
                       places->child(window)->ReadText("Top") == QString::number(top);
            };
            return at("MainWindow", 210, 220) &&
                   places->child("MainWindow")->ReadText("Width") == "900" &&
                   places->child("MainWindow")->ReadText("Height") == "700" &&
                   at("Compare", 320, 330) &&
                   places->child("Compare")->ReadText("Width") == "800" &&
                   at("TriviaWindow", 340, 350) &&
                   stored.root()->child("Groups")->ReadText(groupName) == "false";
        },
        10000));
    for (kit::Window* window : kit::WindowList::windows()) {
        window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(QuitTest, SavesNothingWithoutThePreferencesFile) {
    QFile::remove(Folders::preferencesFile());

    app().Event_Close();

    EXPECT_FALSE(QFileInfo::exists(Folders::preferencesFile()));
    EXPECT_FALSE(QFileInfo::exists(VXUserData::LocalAnnotationsFile()));
    EXPECT_FALSE(QFileInfo::exists(VXUserData::LocalMyModelsFile()));
}

TEST_F(QuitTest, EverySaveRunsWhenAnEarlierOneFails) {
    QDir().mkpath(VXUserData::LocalAnnotationsFile());  // a folder where the file should be
    InfoWindowMethods::SearchRecentStrings = {"Lisa"};
    testing::internal::CaptureStderr();

    app().Event_Close();

    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("could not save the annotations"), std::string::npos) << log;
    EXPECT_TRUE(QFileInfo::exists(VXUserData::LocalMyModelsFile()));
    EXPECT_EQ(plist(Folders::preferencesFile()).root()->child("RecentSearches")->GetString("0"),
              "Lisa");
}

TEST_F(AppTest, QuitDuringStartUpLeavesTheStoredPreferencesUntouched) {
    test::writePreferences(
        "<key>ColorLabels</key><array><dict><key>Name</key><string>Work</string></dict></array>"
        "<key>RecentSearches</key><array><string>Newton</string></array>");
    const QByteArray stored = test::readFile(Folders::preferencesFile());
    platform::Updater::setLoadable(false);
    prompts_.answerAlert(kit::AlertButton::Action);

    EXPECT_EQ(openAndRunUntilQuit(), 0);

    EXPECT_EQ(test::readFile(Folders::preferencesFile()), stored);
    EXPECT_FALSE(QFileInfo::exists(VXUserData::LocalAnnotationsFile()));
}

TEST_F(AppTest, TheApplicationNeverCancelsAQuit) {
    EXPECT_FALSE(app().Event_CancelClose());
}

class Throwing : public QObject {
  public:
    bool event(QEvent*) override { throw VXError("the handler failed"); }
};

TEST_F(AppTest, AnErrorNoHandlerTookIsLoggedAndTheProgramGoesOn) {
    app();
    Throwing receiver;
    QEvent event(QEvent::User);
    testing::internal::CaptureStderr();

    QCoreApplication::sendEvent(&receiver, &event);
    QCoreApplication::sendEvent(&receiver, &event);

    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Vellotrix: the handler failed\nVellotrix: the handler failed\n");
}

}  // namespace
