#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/AppFixture.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/NSToolbarMain.h"
#include "mymodels/VXUserData.h"
#include "platform/Folders.h"
#include "platform/Updater.h"
#include "settings/Preferences.h"
#include "shell/MenuBar.h"
#include "store/RememberedState.h"
#include "store/VXError.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

using platform::Folders;
using test::AppTest;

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
    InfoWindowMethods::SearchRecentStrings = {"Cube"};
    app().resources->root()->SetString("Marker", "annotations");

    app().Event_Close();

    plist prefs(Folders::preferencesFile());
    EXPECT_EQ(prefs.root()->child("RecentSearches")->GetString("0"), "Cube");
    EXPECT_EQ(prefs.root()->GetString("Currency"), "EUR");
    EXPECT_EQ(plist(VXUserData::LocalAnnotationsFile()).root()->GetString("Marker"), "annotations");
    EXPECT_TRUE(plist(VXUserData::LocalMyModelsFile()).root()->Exists("LastUpdated"));
    EXPECT_TRUE(QDir(Folders::applicationCaches()).entryList({"*.lockfile"}).isEmpty());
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
    ASSERT_TRUE(test::waitUntil(
        [] {
            const MainWindow* window = MainWindow::ExistingInstance();
            return window != nullptr && window->isVisible();
        },
        10000));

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
