#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/VellotrixUpdate.h"
#include "platform/Folders.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

using test::AppTest;

TEST_F(AppTest, CommandsRunWithoutAShellAndGiveTheirTrimmedOutput) {
    EXPECT_EQ(app().RunCommandwithResponse("echo", {"word"}), "word");
    EXPECT_EQ(app().RunCommandwithResponse("true", {}), "");
    EXPECT_EQ(app().RunCommandwithResponse("echo", {"$(id); rm -rf x", "*"}), "$(id); rm -rf x *");
    EXPECT_TRUE(app().RunCommand("true", {}));
    EXPECT_FALSE(app().RunCommand("false", {}));
    EXPECT_FALSE(app().RunCommand("no-such-program-vellotrix", {}));
}

TEST_F(AppTest, AFailingCommandGivesItsErrorMessage) {
    const QString missing = test::TestEnvironment::temporaryFolder() + "/missing";
    EXPECT_FALSE(app().RunCommand("ls", {missing}));
    EXPECT_TRUE(app().RunCommandwithResponse("ls", {missing}).contains("No such file"));
}

TEST_F(AppTest, ImportPanelStartsOnTheDesktopWithItsTypes) {
    prompts_.answerOpenFile("/somewhere/models.xml");
    prompts_.answerOpenFile("");

    EXPECT_EQ(app().VXOpenFile(), "/somewhere/models.xml");
    EXPECT_EQ(app().VXOpenFile(), "");

    ASSERT_TRUE(app().openpanel);
    const kit::FilePanel& panel = prompts_.openPanels().at(1);
    EXPECT_EQ(panel.title, "Import");
    EXPECT_EQ(panel.startFolder, platform::Folders::desktop());
    EXPECT_EQ(panel.types, QStringList({"xml", "spx", "plist", "txt"}));
    EXPECT_EQ(panel.suggestedName, "test.xml");
    EXPECT_EQ(panel.typeName, "Vellotrix Exports and Reports");
    EXPECT_EQ(app().openpanel->title, "Import");
}

TEST_F(AppTest, ExportPanelProposesTheGivenNameAsXml) {
    prompts_.answerSaveFile("");

    EXPECT_EQ(app().VXSaveFile("My Models from Vellotrix.xml"), "");

    const kit::FilePanel& panel = prompts_.savePanels().at(0);
    EXPECT_EQ(panel.title, "Export");
    EXPECT_EQ(panel.startFolder, platform::Folders::desktop());
    EXPECT_EQ(panel.types, QStringList({"xml"}));
    EXPECT_EQ(panel.suggestedName, "My Models from Vellotrix.xml");
    EXPECT_EQ(panel.typeName, "Vellotrix Export");
    ASSERT_TRUE(app().savepanel);
    EXPECT_EQ(app().savepanel->suggestedName, "My Models from Vellotrix.xml");
}

TEST_F(AppTest, CurrencyKeyFollowsThePreferenceIgnoringCase) {
    app().prefs = std::make_unique<plist>(platform::Folders::preferencesFile());

    EXPECT_EQ(app().GetCurrencyString(), "PurchasePriceUSD");
    EXPECT_EQ(app().prefs->root()->GetString("Currency"), "USD");
    const std::pair<const char*, const char*> cases[] = {{"eur", "PurchasePriceEUR"},
                                                         {"AUD", "PurchasePriceAUD"},
                                                         {"Chf", "PurchasePriceCHF"},
                                                         {"JPY", "PurchasePriceJPY"},
                                                         {"XYZ", ""},
                                                         {"", ""}};
    for (const auto& [currency, key] : cases) {
        app().PreferencesSetString("Currency", currency);
        EXPECT_EQ(app().GetCurrencyString(), key) << currency;
    }
}

TEST_F(AppTest, UpdaterIsMadeWithTheFeedOfThisBuildAndItsOwnChecksOff) {
    app();
    ASSERT_TRUE(VellotrixUpdate::InitializeSparkle());

    ASSERT_NE(VellotrixUpdate::VXUpdate, nullptr);
    EXPECT_EQ(VellotrixUpdate::VXUpdate->feedURL().scheme(), "https");
    EXPECT_EQ(VellotrixUpdate::VXUpdate->feedURL().path(), "/appcast-b.xml");
    EXPECT_FALSE(VellotrixUpdate::VXUpdate->automaticallyChecksForUpdates());
}

}  // namespace
