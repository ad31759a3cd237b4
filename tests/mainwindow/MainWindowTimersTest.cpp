#include "MainWindowFixture.h"
#include "app/Application.h"
#include "seams/Seams.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

using test::MainWindowTest;

class MainWindowTimersTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        seams::Registry& registry = seams::registry();
        registry.checkForUpdatesInBackground = [this] { ++updateChecks; };
    }
    void TearDown() override {
        seams::Registry& registry = seams::registry();
        registry.checkForUpdatesInBackground = nullptr;
        App().ScriptType = 0;
        MainWindowTest::TearDown();
    }

    void fillModelList(int rows) {
        window()->mlist->removeAllRows();
        for (int i = 0; i < rows; ++i) {
            window()->mlist->addRow(QStringList{QString("Model %1").arg(i)});
        }
    }

    int updateChecks = 0;
};

TEST_F(MainWindowTimersTest, TheCountLineNamesTheListedModels) {
    const std::pair<int, const char*> cases[] = {
        {0, ""}, {1, "1 model"}, {2, "2 models"}, {1000, "1000 models"}};
    for (const auto& [rows, text] : cases) {
        fillModelList(rows);
        window()->UpdateUI_Action();
        EXPECT_EQ(window()->items->text(), text) << rows;
    }
}

TEST_F(MainWindowTimersTest, TheScrollCycleReplacesTheDesignTextWithinOneRound) {
    MainWindow* w = window();
    EXPECT_EQ(w->items->text(), "No category selected");
    EXPECT_TRUE(test::waitUntil([w] { return w->items->text().isEmpty(); }, 1000));
    fillModelList(3);
    EXPECT_TRUE(test::waitUntil([w] { return w->items->text() == "3 models"; }, 1000));
}

TEST_F(MainWindowTimersTest, ScrollPositionsAreWrittenBackUnchanged) {
    MainWindow* w = window();
    w->show();
    fillModelList(200);
    w->mlist->setScrollPosition(40);
    const int before = w->mlist->scrollPosition();
    ASSERT_GT(before, 0);
    w->UpdateUI_Action();
    EXPECT_EQ(w->mlist->scrollPosition(), before);
}

TEST_F(MainWindowTimersTest, TheUpdateCheckFollowsTheSetting) {
    MainWindow* w = window();
    w->CheckUpdate_Action();  // key missing: stored as true, and the check runs
    EXPECT_EQ(updateChecks, 1);
    EXPECT_TRUE(prefsRoot()->Exists("SUCheckAtStartup"));
    EXPECT_TRUE(prefsRoot()->GetBoolean("SUCheckAtStartup", false));

    prefsRoot()->SetBoolean("SUCheckAtStartup", false);
    w->CheckUpdate_Action();
    EXPECT_EQ(updateChecks, 1);
}

// A model asked for by a second launch is looked up once the window has opened.
TEST_F(MainWindowTimersTest, OneShotTimersFireOnceAfterOpening) {
    App().ScriptType = 1;
    App().ScriptModel = "Macintosh 128K";
    window();
    QTest::qWait(1000);
    EXPECT_EQ(App().ScriptType, 0);
    EXPECT_EQ(updateChecks, 0);
    EXPECT_TRUE(test::waitUntil([this] { return updateChecks == 1; }, 6000));
}

}  // namespace
