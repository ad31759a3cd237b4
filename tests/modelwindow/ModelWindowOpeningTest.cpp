// Opening, placing, sizing and closing model windows.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "ModelWindowFixture.h"
#include "app/Application.h"
#include "app/ModelHandOver.h"
#include "app/WindowTabHost.h"
#include "kit/WindowList.h"
#include "store/RememberedState.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

class ModelWindowOpeningTest : public test::ModelWindowTest {
  protected:
    void SetUp() override {
        ModelWindowTest::SetUp();
        for (const char* name : {"iMac A", "iMac B", "iMac C"}) {
            addModel("iMacs", {{"ModelName", name}});
        }
    }

    plistDict* savedFrame() { return prefs()->child("WindowLocations")->child("InfoWindow"); }

    // A window titled as the main window, its content at the place given.
    void openMainWindow(int left, int top) {
        auto* main = new kit::Window;
        main->setWindowTitle("Vellotrix");
        main->resizeContent(700, 500);
        main->moveContentTo(left, top);
        main->show();
    }
};

TEST_F(ModelWindowOpeningTest, TheFirstWindowOpensBesideAnOpenMainWindow) {
    openMainWindow(300, 120);
    ModelWindow* window = open("iMacs", 1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->contentTop(), 120);
    EXPECT_EQ(window->contentLeft(), 500);
    EXPECT_EQ(savedFrame()->GetInteger("Top"), 120);
    EXPECT_EQ(savedFrame()->GetInteger("Left"), 500);
}

TEST_F(ModelWindowOpeningTest, WithoutMainWindowTheFirstWindowOpensAt150) {
    ModelWindow* window = open("iMacs", 0);
    EXPECT_EQ(window->contentTop(), 150);
    EXPECT_EQ(window->contentLeft(), 150);
    EXPECT_EQ(window->contentSize(), QSize(650, 580));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "iMac A");
}

TEST_F(ModelWindowOpeningTest, TheSavedHeightIsUsedUpTo950) {
    for (const auto& [saved, expected] : {std::pair{950, 950}, {951, 580}, {400, 400}}) {
        savedFrame()->SetInteger("Height", saved);
        ModelWindow* window = open("iMacs", 0);
        EXPECT_EQ(window->contentSize(), QSize(650, expected)) << saved;
        window->close();
    }
}

// A moved or resized window stores its frame once it keeps still, and again when it
// closes: the last one wins.
TEST_F(ModelWindowOpeningTest, TheFrameIsStoredWhenItSettlesAndWhenAWindowCloses) {
    ModelWindow* first = open("iMacs", 0);
    first->moveContentTo(400, 300);
    first->resizeContent(650, 700);
    EXPECT_TRUE(test::waitUntil([&] { return savedFrame()->GetInteger("Height") == 700; }));
    EXPECT_EQ(savedFrame()->GetInteger("Left"), 400);
    ModelWindow* second = open("iMacs", 1);
    EXPECT_EQ(second->contentGeometry(), QRect(422, 322, 650, 700));
    second->moveContentTo(200, 180);

    first->close();
    EXPECT_EQ(savedFrame()->GetInteger("Top"), 300);
    EXPECT_EQ(savedFrame()->GetInteger("Left"), 400);
    EXPECT_EQ(savedFrame()->GetInteger("Width"), 650);
    EXPECT_EQ(savedFrame()->GetInteger("Height"), 700);
    ModelWindow* third = open("iMacs", 2);
    EXPECT_EQ(third->contentGeometry(), QRect(400, 300, 650, 700));
}

TEST_F(ModelWindowOpeningTest, TheWidthIsFixedAndTheHeightLimitedTo396And950) {
    ModelWindow* window = open("iMacs", 0);
    window->resizeContent(900, 100);
    EXPECT_EQ(window->contentSize(), QSize(650, 396));
    window->resizeContent(300, 2000);
    EXPECT_EQ(window->contentSize(), QSize(650, 950));
}

TEST_F(ModelWindowOpeningTest, AnOpenModelsWindowComesForwardInsteadOfASecondOne) {
    ModelWindow* first = open("iMacs", 0);
    open("iMacs", 1);
    first->LastView = "History";
    open("iMacs", 0);
    EXPECT_EQ(windowTitled("iMac A"), first);
    EXPECT_EQ(kit::WindowList::windows().size(), 2);
    EXPECT_EQ(first->LastView, "History");
}

TEST_F(ModelWindowOpeningTest, AModelOutsideItsCategoryOpensNoWindow) {
    InfoWindowMethods::IWLastModelCategory = "iMacs";
    InfoWindowMethods::IWLastModelIndex = 3;
    EXPECT_EQ(ModelWindow::Create(), nullptr);
    InfoWindowMethods::IWLastModelCategory = "NoSuchCategory";
    InfoWindowMethods::IWLastModelIndex = 0;
    EXPECT_EQ(ModelWindow::Create(), nullptr);
    EXPECT_TRUE(kit::WindowList::windows().isEmpty());
    EXPECT_EQ(prefs()->child("History")->count(), 0);
}

TEST_F(ModelWindowOpeningTest, OpeningAModelAgainAddsNoSecondHistoryEntry) {
    open("iMacs", 2)->close();
    open("iMacs", 2);
    plistDict* history = prefs()->child("History");
    ASSERT_EQ(history->count(), 1);
    EXPECT_EQ(history->index(0)->GetString("Category"), "iMacs");
    EXPECT_EQ(history->index(0)->GetInteger("Index"), 2);
}

TEST_F(ModelWindowOpeningTest, TheNewTabButtonOpensTheLastModelBesideTheAskingWindow) {
    ModelWindow* first = open("iMacs", 0);
    ModelWindow* second = open("iMacs", 2);
    builds_.clear();
    first->handleNewWindowForTab(first);
    ModelWindow* added = qobject_cast<ModelWindow*>(kit::WindowList::frontmost());
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added, second);
    EXPECT_EQ(added->windowTitle(), "iMac C");
    EXPECT_EQ(app::WindowTabHost::of(added), app::WindowTabHost::of(first));
    EXPECT_NE(app::WindowTabHost::of(first), nullptr);
    EXPECT_EQ(builds_.count("iMacs 0 General"), 1) << builds_.join(", ").toStdString();
    EXPECT_EQ(builds_.count("iMacs 2 General"), 3) << "the new window's load and two redraws";
}

TEST_F(ModelWindowOpeningTest, WindowsShareTheirRecentSearchesThroughActivation) {
    ModelWindow* first = open("iMacs", 0);
    first->MainToolbar->SearchField->setRecentSearches({"ram"});
    first->Event_Deactivate();
    ModelWindow* second = open("iMacs", 1);
    second->Event_Activate();
    EXPECT_EQ(second->MainToolbar->SearchField->recentSearches(), QStringList{"ram"});
    second->MainToolbar->SearchField->setRecentSearches({"ports", "ram"});
    second->close();
    EXPECT_EQ(InfoWindowMethods::SearchRecentStrings, (QStringList{"ports", "ram"}));
}

}  // namespace
