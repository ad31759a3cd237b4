#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "SettingsFixture.h"
#include "app/Application.h"
#include "mainwindow/MainWindow.h"
#include "platform/DesktopServices.h"
#include "settings/PrefsToolbar.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/InterfaceMethods.h"
#include "shell/MenuBar.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/plist.h"
#include "support/EmptyDocument.h"
#include "support/TestEnvironment.h"

namespace test {
namespace {

QString labelMenuTitle(int index) {
    const MenuItem* item = App().menuBar().findMember(QStringLiteral("ColorLabelMenu"), index);
    return item != nullptr ? item->text() : QStringLiteral("(no item)");
}

QToolButton* toolbarButton(Preferences* window, const QString& identifier) {
    return window->MainToolbar->findChild<QToolButton*>(identifier);
}

TEST_F(SettingsTest, EmptyPreferencesShowTheDefaultsAndStoreTheNineKeys) {
    Preferences* window = openSettings();

    EXPECT_TRUE(window->checkonstart->isChecked());
    EXPECT_EQ(window->units->currentText(), "US");
    EXPECT_EQ(window->currencymenu->currentText(), "United States dollar");
    EXPECT_EQ(window->apperanceMenu->currentText(), "System");
    EXPECT_EQ(window->modeliconsize->currentText(), "Large");
    EXPECT_EQ(window->stext->currentText(), "Small");
    EXPECT_TRUE(window->showtimeline->isChecked());
    EXPECT_FALSE(window->icloud->isChecked());
    EXPECT_FALSE(window->icloud->isEnabled());  // signed out
    EXPECT_FALSE(window->cloudUnavailableNote->isHidden());
    window->close();

    plistDict* root = prefsRoot();
    EXPECT_TRUE(root->GetBoolean("ReopenInfoWindows", false));
    EXPECT_TRUE(root->GetBoolean("SUCheckAtStartup", false));
    EXPECT_EQ(root->GetString("Units", ""), "US");
    EXPECT_EQ(root->GetString("ModelIconPreviewSize", ""), "Large");
    EXPECT_EQ(root->GetString("Currency", ""), "USD");
    EXPECT_EQ(root->GetString("VellotrixUserInterfaceStyle", ""), "System");
    EXPECT_FALSE(root->GetBoolean("UseiCloudUserData", true));
    EXPECT_TRUE(root->GetBoolean("ShowTimeline", false));
    EXPECT_EQ(root->GetString("SourceText", ""), "Small");
}

TEST_F(SettingsTest, StoredTextsAreShownAndWrittenBack) {
    struct Case {
        const char* key;
        const char* stored;
        const char* written;
    };
    const Case cases[] = {
        {"Units", "metric", "ME"},
        {"Units", "us", "US"},
        {"Currency", "eur", "EUR"},
        {"Currency", "XYZ", "XYZ"},    // no row: the stored code stays
        {"SourceText", "Medium", ""},  // no row: the empty text
        {"SourceText", "large", "Large"},
        {"ModelIconPreviewSize", "small", "Small"},
        {"VellotrixUserInterfaceStyle", "SYSTEM", "System"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 = %2").arg(c.key, c.stored).toStdString());
        freshPreferences();
        prefsRoot()->SetString(c.key, c.stored);
        openSettings()->close();
        EXPECT_EQ(prefsRoot()->GetString(c.key, "(missing)"), c.written);
    }
}

TEST_F(SettingsTest, ClosingUnchangedAnnouncesTheAppearanceAndLeavesTheIconsWithoutMainWindow) {
    InfoWindowMethods::ModelIconCache.insert("iMac.png", QPixmap(4, 4));
    Preferences* window = openSettings();
    QSignalSpy announced(&InterfaceMethods::Notifications(),
                         &AppearanceNotifier::AppearanceChanged);

    window->close();

    EXPECT_TRUE(announced.wait(1000));
    EXPECT_TRUE(InfoWindowMethods::ModelIconCache.contains("iMac.png"));
    InfoWindowMethods::ModelIconCache.clear();
}

TEST_F(SettingsTest, ARenamedLabelReachesTheColorLabelMenu) {
    Preferences* window = openSettings();
    EXPECT_EQ(window->labelfield[3]->text(), labelMenuTitle(3));
    window->labelfield[3]->setText("Crimson");
    window->labelfield[8]->clear();

    window->close();

    EXPECT_EQ(labelMenuTitle(3), "Crimson");
    EXPECT_EQ(labelMenuTitle(8), "");
    EXPECT_EQ(labelMenuTitle(1), "None");
    EXPECT_EQ(labelMenuTitle(2), "-");
    App().menuBar().findMember("ColorLabelMenu", 3)->setText("Red");
    App().menuBar().findMember("ColorLabelMenu", 8)->setText("Purple");
}

TEST_F(SettingsTest, ALabelNameRefusesItsTwentySixthCharacter) {
    Preferences* window = openSettings();
    window->labelfield[4]->clear();

    QTest::keyClicks(window->labelfield[4], QString(26, u'x'));

    EXPECT_EQ(window->labelfield[4]->text(), QString(25, u'x'));
}

TEST_F(SettingsTest, SelectAllTakesTheSixNameFieldsOnAnyPage) {
    Preferences* window = openSettings();
    window->activateWindow();
    window->showtimeline->setFocus();

    App().menuBar().choose("EditSelectAll");

    for (int n = 3; n <= 8; ++n) {
        EXPECT_EQ(window->labelfield[n]->selectedText(), window->labelfield[n]->text()) << n;
    }
    EXPECT_FALSE(window->labelfield[1]->hasSelectedText());
}

TEST_F(SettingsTest, EachToolbarItemShowsItsPage) {
    struct Page {
        const char* item;
        const char* title;
        int height;
    };
    const Page pages[] = {{"labels", "Labels", 342},
                          {"appearance", "Appearance", 126},
                          {"icloud", "iCloud", 180},  // signed out: the line that says why
                          {"general", "General", 244}};
    Preferences* window = openSettings();
    ASSERT_EQ(window->MainToolbar->prefItems.size(), 4u);
    for (int page = 0; page < 4; ++page) {
        const Page& p = pages[page];
        SCOPED_TRACE(p.item);
        toolbarButton(window, p.item)->click();

        EXPECT_EQ(window->windowTitle(), p.title);
        EXPECT_EQ(window->MainToolbar->selectedItemIdentifier(), p.item);
        EXPECT_TRUE(toolbarButton(window, p.item)->isChecked());
        EXPECT_EQ(window->contentSize(), QSize(460, p.height));
        EXPECT_EQ(prefsRoot()->GetInteger("LastPreferenceTab", -9),
                  window->PagePanel1->currentIndex());
    }
    EXPECT_FALSE(window->ShowButton->isVisible());  // no Option key
}

TEST_F(SettingsTest, TheStoredPageOpensAndAPageThatDoesNotExistOpensGeneral) {
    struct Case {
        std::optional<qint64> stored;
        int page;
        const char* title;
    };
    const Case cases[] = {
        {std::nullopt, 0, "General"}, {3, 3, "iCloud"}, {7, 0, "General"}, {-1, 0, "General"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-99));
        freshPreferences();
        if (c.stored) {
            prefsRoot()->SetInteger("LastPreferenceTab", *c.stored);
        }
        Preferences* window = openSettings();

        EXPECT_EQ(window->PagePanel1->currentIndex(), c.page);
        EXPECT_EQ(window->windowTitle(), c.title);
        EXPECT_EQ(prefsRoot()->GetInteger("LastPreferenceTab", -9), c.page);
        window->close();
    }
}

TEST_F(SettingsTest, EscapeClosesTheWindowAndWritesTheSettings) {
    Preferences* window = openSettings();
    window->units->setCurrentIndex(1);
    window->currencymenu->setCurrentIndex(7);

    QTest::keyClick(window, Qt::Key_Escape);

    EXPECT_EQ(Preferences::ExistingInstance(), nullptr);
    EXPECT_EQ(prefsRoot()->GetString("Units", ""), "ME");
    EXPECT_EQ(prefsRoot()->GetString("Currency", ""), "GBP");
}

TEST_F(SettingsTest, AskingAgainBringsTheSameWindowUnchanged) {
    Preferences* window = openSettings();
    window->units->setCurrentIndex(1);

    App().menuBar().choose("ApplePreferences");

    EXPECT_EQ(Preferences::ExistingInstance(), window);
    EXPECT_EQ(window->units->currentIndex(), 1);
}

TEST_F(SettingsTest, TheCloudBoxFollowsTheAccountAndAMoveNotMadeIsStoredAsLocal) {
    cloud_.signedIn = true;
    cloud_.container = TestEnvironment::temporaryFolder() + "/container";
    Preferences* window = openSettings();
    EXPECT_TRUE(window->icloud->isEnabled());
    EXPECT_TRUE(window->cloudUnavailableNote->isHidden());

    window->icloud->setChecked(true);
    prompts_.answerAlert(kit::AlertButton::Action);  // the container folder is missing
    window->close();

    EXPECT_EQ(prompts_.alerts().size(), 1u);
    EXPECT_FALSE(prefsRoot()->GetBoolean("UseiCloudUserData", true));
}

TEST_F(SettingsTest, UntickingTheCloudBoxLoadsTheLocalCollection) {
    cloud_.signedIn = true;
    prefsRoot()->SetBoolean("UseiCloudUserData", true);
    Preferences* window = openSettings();
    EXPECT_TRUE(window->icloud->isChecked());

    window->icloud->setChecked(false);
    window->close();

    EXPECT_FALSE(prefsRoot()->GetBoolean("UseiCloudUserData", true));
}

TEST_F(SettingsTest, ShowInFinderOpensTheContainerOnlyWhileSignedIn) {
    std::vector<QUrl> opened;
    platform::DesktopServices::setOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    cloud_.container = TestEnvironment::temporaryFolder() + "/container";
    Preferences* window = openSettings();

    window->ShowButton_Pressed();
    cloud_.signedIn = true;
    window->ShowButton_Pressed();
    platform::DesktopServices::setOpener({});

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(*cloud_.container));
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(SettingsTest, WithTheMainWindowOpenClosingReloadsTheListOnceAndEmptiesTheIcons) {
    App().database = emptyDocument("catalog.plist");
    appServices().database = App().database.get();
    InfoWindowMethods::VXLoadAllCategories();
    MainWindow* main = MainWindow::Instance();
    main->setWindowTitle(QStringLiteral("Vellotrix"));
    main->show();
    ASSERT_TRUE(App().CheckIfMainWindowIsOpen());
    main->clist->setSelectedRow(0);
    main->RefreshOnActivate = true;
    InfoWindowMethods::ModelIconCache.insert("iMac.png", QPixmap(4, 4));
    QSignalSpy categoryReloads(main->clist, &kit::ListBox::Change);

    openSettings()->close();

    EXPECT_EQ(categoryReloads.count(), 1);
    EXPECT_EQ(main->clist->selectedRow(), 0);
    EXPECT_EQ(InfoWindowMethods::ModelIconCache.count(), 0);
    EXPECT_FALSE(main->RefreshOnActivate);
    EXPECT_EQ(main->MyModelsCloudRefresh->mode(), kit::Timer::Mode::Off);
    closeAllWindows();
    appServices().database = nullptr;
    App().database.reset();
}

}  // namespace
}  // namespace test
