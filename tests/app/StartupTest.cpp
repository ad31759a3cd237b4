#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/AppFixture.h"
#include "app/PagePaths.h"
#include "platform/Folders.h"
#include "platform/Updater.h"
#include "store/RememberedState.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

using platform::Folders;
using test::AppTest;

QString preferenceText(const QString& key) {
    plist stored(Folders::preferencesFile());
    return stored.root()->Exists(key) ? stored.root()->GetString(key) : QStringLiteral("<none>");
}

TEST_F(AppTest, FirstRunCreatesTheFoldersAndThePreferencesFileOnce) {
    open();

    EXPECT_TRUE(QFileInfo(Folders::applicationFolder()).isDir());
    EXPECT_TRUE(QFileInfo(Folders::applicationCaches()).isDir());
    EXPECT_EQ(preferenceText("ShowProjectNames"), "true");
    plistDict* prefs = app().prefs->root();
    for (const char* key : {"ColorLabels", "OpenWindows", "History", "RecentSearches"}) {
        EXPECT_TRUE(prefs->Exists(key) && prefs->child(key)->isArray()) << key;
    }
    ASSERT_TRUE(waitForMainWindow());

    // The quit writes the document as it is in memory, without ShowProjectNames; the
    // second run finds the file and writes nothing more.
    app().Event_Close();
    restart();
    open();
    EXPECT_EQ(preferenceText("ShowProjectNames"), "<none>");
}

TEST_F(AppTest, ExistingPreferenceArraysKeepTheirEntries) {
    test::writePreferences(
        "<key>ColorLabels</key><array><dict><key>Name</key><string>Work</string></dict></array>"
        "<key>OpenWindows</key><array><string>kept</string></array>"
        "<key>History</key><array><dict><key>Category</key><string>iMacs</string>"
        "<key>Index</key><integer>2</integer></dict></array>"
        "<key>RecentSearches</key><array><string>PowerBook</string><string>G4</string></array>");

    open();

    plistDict* prefs = app().prefs->root();
    EXPECT_EQ(prefs->child("ColorLabels")->index(0)->GetString("Name"), "Work");
    EXPECT_EQ(prefs->child("OpenWindows")->GetString("0"), "kept");
    EXPECT_EQ(prefs->child("History")->index(0)->GetInteger("Index"), 2);
    EXPECT_EQ(InfoWindowMethods::SearchRecentStrings, QStringList({"PowerBook", "G4"}));
    EXPECT_FALSE(app().prefs->error()) << qPrintable(app().prefs->errorMessage());
}

TEST_F(AppTest, StartUpRemovesWhatKilledSavesOfOurDocumentsLeftBehind) {
    const QString folder = Folders::applicationFolder();
    const QString preferences = Folders::preferencesFile();
    QDir().mkpath(folder);
    QDir().mkpath(Folders::preferencesFolder());
    const QStringList leftovers = {
        preferences + ".aBcDeF.vxsave",
        folder + "/models.db.XyabZq.vxsave",
        folder + "/vellotrix.db.qwerty.vxsave",
        folder + "/0123456789ABCDEF0123456789abcdef-backup-models.db.AaAaAa.vxsave",
    };
    const QStringList others = {
        folder + "/models.db.backup",
        folder + "/models.db.XyabZq",
        folder + "/notes.db.aBcDeF.vxsave",
        Folders::preferencesFolder() + "/other.plist.aBcDeF.vxsave",
    };
    for (const QString& path : leftovers + others) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    }

    open();

    for (const QString& path : leftovers) {
        EXPECT_FALSE(QFileInfo::exists(path)) << qPrintable(path);
    }
    for (const QString& path : others) {
        EXPECT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
    }
}

TEST_F(AppTest, StartUpClearsItsOwnTemporaryFilesFromTheCachesFolderAndKeepsTheRest) {
    const QDir caches(Folders::applicationCaches());
    QDir().mkpath(caches.path());
    const QStringList leftovers = {
        "details.tmp",
        "details.aB3dEf",
        "page-Qw3rTy.html",
        "Xy12Zw-models.db",
        "aBcDeF-vellotrix.db",
        "Xy12Zw-models.db.Ab12Cd.vxsave",
        "systemprofile.plist.Zz9Yy8",
        "systemprofile.plist.Zz9Yy8.vxsave",
    };
    const QStringList kept = {
        "systemprofile.plist", "models.db.lockfile", "Xy12Zw-models.db.lockfile",
        "details.txt",         "page-notes.html",    "notes.db",
    };
    for (const QString& name : leftovers + kept) {
        QFile file(caches.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(name);
    }

    open();

    for (const QString& name : leftovers) {
        EXPECT_FALSE(caches.exists(name)) << qPrintable(name);
    }
    for (const QString& name : kept) {
        EXPECT_TRUE(caches.exists(name)) << qPrintable(name);
    }
}

// A run that may share its folders with another instance, which could be using them.
TEST_F(AppTest, AStartUpThatKeepsLeftoversRemovesNoneOfThem) {
    QDir().mkpath(Folders::applicationCaches());
    QDir().mkpath(Folders::preferencesFolder());
    const QStringList inUse = {
        Folders::applicationCaches() + "/details.tmp",
        Folders::applicationCaches() + "/Xy12Zw-models.db",
        Folders::preferencesFile() + ".aBcDeF.vxsave",
    };
    for (const QString& path : inUse) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    }

    app().KeepLeftovers();
    open();

    for (const QString& path : inUse) {
        EXPECT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
    }
}

TEST_F(AppTest, PageTemplateAndImagesAreTakenFromResourcesWhenPresent) {
    open();
    EXPECT_TRUE(app().compareTemplate.isEmpty());
    EXPECT_TRUE(InfoWindowMethods::IWPathToImages.isEmpty());
    EXPECT_TRUE(waitForMainWindow());

    const QString resources = Folders::resources();
    test::writeTextFile(resources + "/modelTemplate.html", "<html>%ModelDetails%</html>");
    QDir().mkpath(resources + "/Images");
    restart();
    open();
    EXPECT_EQ(app().compareTemplate, "<html>%ModelDetails%</html>");
    EXPECT_EQ(InfoWindowMethods::IWMVTempFile, resources + "/modelTemplate.html");
    EXPECT_EQ(InfoWindowMethods::IWPathToImages,
              QUrl::fromLocalFile(resources + "/Images").toString());
}

TEST_F(AppTest, ApplicationSupportThatIsNotAFolderShowsTheMissingFilesAlertAndQuits) {
    const QString notAFolder = test::TestEnvironment::temporaryFolder() + "/data-is-a-file";
    test::writeTextFile(notAFolder, "x");
    qputenv("XDG_DATA_HOME", notAFolder.toUtf8());
    prompts_.answerAlert(kit::AlertButton::Action);

    EXPECT_EQ(openAndRunUntilQuit(), 0);

    ASSERT_EQ(prompts_.alerts().size(), 1u);
    EXPECT_EQ(prompts_.alerts()[0].message, "Vellotrix is missing some required files.");
    EXPECT_EQ(prompts_.alerts()[0].actionCaption, "Quit");
    EXPECT_EQ(app().prefs.get(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(Folders::preferencesFile()));
}

TEST_F(AppTest, OlderSystemShowsOnlyTheMinimumRequirementsAlert) {
    qputenv("VELLOTRIX_OS_VERSION", "10.15");
    prompts_.answerAlert(kit::AlertButton::Action);

    EXPECT_EQ(openAndRunUntilQuit(), 0);

    ASSERT_EQ(prompts_.alerts().size(), 1u);
    EXPECT_EQ(prompts_.alerts()[0].message, "Vellotrix requires macOS 11 Big Sur or later.");
    EXPECT_FALSE(QFileInfo::exists(Folders::applicationFolder()));
    EXPECT_FALSE(QFileInfo::exists(Folders::preferencesFile()));
}

TEST_F(AppTest, MissingUpdateMachineryShowsTheMissingFilesAlertAndQuits) {
    platform::Updater::setLoadable(false);
    prompts_.answerAlert(kit::AlertButton::Action);

    EXPECT_EQ(openAndRunUntilQuit(), 0);

    ASSERT_EQ(prompts_.alerts().size(), 1u);
    EXPECT_EQ(prompts_.alerts()[0].explanation,
              "Please replace any files you may have moved or reinstall Vellotrix.");
    EXPECT_EQ(app().MWTimer, nullptr);
    // The catalog files are read from the first step on, but a start-up that stops before
    // the catalog thread takes none of them in.
    app().JoinLoaderThreads();
    EXPECT_EQ(app().database, nullptr);
    EXPECT_EQ(app().search, nullptr);
    EXPECT_FALSE(app().DatabaseReady);
    EXPECT_FALSE(app().IsSearchAvailable);
}

TEST_F(AppTest, UnreadablePreferencesFileIsSetAsideAndTheRunStartsAfresh) {
    test::writeTextFile(Folders::preferencesFile(), "not a property list");
    prompts_.answerAlert(kit::AlertButton::Action);
    connectProgram();

    open();

    ASSERT_EQ(prompts_.alerts().size(), 1u);
    const QStringList setAside =
        QDir(Folders::preferencesFolder()).entryList({"*-unreadable-*"}, QDir::Files);
    ASSERT_EQ(setAside.size(), 1);
    EXPECT_EQ(test::readFile(Folders::preferencesFolder() + '/' + setAside[0]),
              "not a property list");
    EXPECT_EQ(preferenceText("ShowProjectNames"), "true");
}

TEST_F(AppTest, AnErrorDuringStartUpEndsTheProgramWithOneLine) {
    QDir().mkpath(Folders::resources() + "/modelTemplate.html");
    testing::internal::CaptureStderr();

    EXPECT_EQ(openAndRunUntilQuit(), 0);

    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("start-up failed"), std::string::npos) << log;
    EXPECT_NE(log.find("modelTemplate.html"), std::string::npos) << log;
}

}  // namespace
