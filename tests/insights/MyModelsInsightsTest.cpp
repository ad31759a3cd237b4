#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QScrollBar>

#include "CollectionFixture.h"
#include "app/Application.h"
#include "insights/MyModelsInsights.h"
#include "mymodels/VXUserData.h"
#include "platform/Screens.h"
#include "shell/MenuHandlers.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

class MyModelsInsightsTest : public testing::Test {
  protected:
    void SetUp() override {
        App().prefs = std::make_unique<plist>(
            QDir(test::TestEnvironment::temporaryFolder()).filePath("prefs.plist"));
        platform::Screens::setSource([] {
            return std::vector<platform::Screen>{
                {QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 850), 1.0}};
        });
        test::CollectionFixture collection;
        collection.addModel("imac", "iMac", "2021", "Apple silicon (ARM)");
        collection.addModel("g4", "Power Mac", "2002", "PowerPC");
        collection.addColor("blue", "Blue", "3A6EA5").addCondition("mint", "Mint", "Green");
        collection.addEntry({"imac", "blue", "mint"}).addEntry({.modelUUID = "g4"});
        collection.install();
    }

    void TearDown() override {
        closeWindow();
        platform::Screens::setSource({});
        VXUserData::MyModels.reset();
        App().search.reset();
        App().database.reset();
        App().prefs.reset();
    }

    static void closeWindow() {
        if (MyModelsInsights* open = MyModelsInsights::ExistingInstance()) {
            open->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static plistDict* place() {
        return App().prefs->root()->child("WindowLocations")->child("MyModelsInsights");
    }

    static void addEntry(const QString& modelUUID) {
        plistDict* list = VXUserData::MyModels->root()->child("MyModels");
        list->AppendDict();
        list->index(list->count() - 1)->SetString("ModelUUID", modelUUID);
    }
};

TEST_F(MyModelsInsightsTest, FirstOpeningIsCentredAndRemembered) {
    MyModelsInsights* window = MyModelsInsights::Instance();
    EXPECT_EQ(window->windowTitle(), "Summary");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->contentGeometry(), QRect(424, 154, 592, 592));
    EXPECT_EQ(place()->GetInteger("Height"), 592);
    EXPECT_EQ(place()->GetInteger("Top"), 154);
    EXPECT_EQ(place()->GetInteger("Left"), 424);
    EXPECT_EQ(window->mContentContainer->size(), QSize(592, 903));
    EXPECT_EQ(window->mScrollView->verticalScrollBar()->value(), 0);
}

TEST_F(MyModelsInsightsTest, StoredHeightAndPlaceAreFittedToTheLimitsAndTheScreens) {
    struct Case {
        QString height;  // as stored, text or number
        qint64 top;
        qint64 left;
        QRect expected;
    };
    for (const Case& c : {Case{"100", 200, 300, QRect(300, 200, 592, 250)},
                          Case{"700", 100, 100, QRect(100, 100, 592, 700)},
                          Case{"900", 100, 100, QRect(100, 100, 592, 761)},
                          Case{"tall", 100, 100, QRect(100, 100, 592, 250)},
                          Case{"400", 5000, -4000, QRect(50, 150, 592, 400)}}) {
        if (place()->Exists("Height")) {
            place()->Remove("Height");
        }
        bool number = false;
        if (const qint64 height = c.height.toLongLong(&number); number) {
            place()->SetInteger("Height", height);
        } else {
            place()->SetString("Height", c.height);
        }
        place()->SetInteger("Top", c.top);
        place()->SetInteger("Left", c.left);
        EXPECT_EQ(MyModelsInsights::Instance()->contentGeometry(), c.expected)
            << qPrintable(c.height);
        closeWindow();
        EXPECT_EQ(place()->GetType("Height"), "integer");
        EXPECT_EQ(place()->GetInteger("Height"), c.expected.height());
    }
}

TEST_F(MyModelsInsightsTest, ReopeningRestoresPlaceAndHeightScrolledToTheTop) {
    MyModelsInsights* window = MyModelsInsights::Instance();
    window->moveContentTo(300, 200);
    window->resizeContent(592, 400);
    window->mScrollView->verticalScrollBar()->setValue(200);
    closeWindow();
    EXPECT_EQ(place()->GetInteger("Top"), 200);
    EXPECT_EQ(place()->GetInteger("Left"), 300);
    EXPECT_EQ(place()->GetInteger("Height"), 400);

    MyModelsInsights* again = MyModelsInsights::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->contentGeometry(), QRect(300, 200, 592, 400));
    EXPECT_EQ(again->mScrollView->verticalScrollBar()->value(), 0);
}

TEST_F(MyModelsInsightsTest, ShowingTwiceGivesTheSameWindow) {
    MyModelsInsights::Show();
    MyModelsInsights* first = MyModelsInsights::ExistingInstance();
    ASSERT_NE(first, nullptr);
    MyModelsInsights::Show();
    EXPECT_EQ(MyModelsInsights::ExistingInstance(), first);
}

TEST_F(MyModelsInsightsTest, EveryActivationReloadsTheCardsFromTheDocuments) {
    MyModelsInsights* window = MyModelsInsights::Instance();
    InsightsContentContainer* cards = window->mContentContainer;
    EXPECT_EQ(cards->ChartValues, QList<double>({1, 1}));

    addEntry("imac");
    emit window->Activate();
    EXPECT_EQ(cards->ChartCategories, QStringList({"iMac", "Power Mac"}));
    EXPECT_EQ(cards->ChartValues, QList<double>({2, 1}));
    EXPECT_EQ(cards->TimelineYearCounts, (std::map<qint64, qint64>{{2002, 1}, {2021, 2}}));
    EXPECT_EQ(cards->ProcessorValues, QList<double>({0, 1, 0, 2, 0}));

    const auto snapshot = [cards] {
        return std::tuple(cards->ChartCategories, cards->ChartValues, cards->TimelineYearCounts,
                          cards->Top5Colors, cards->Top5Hexes, cards->ConditionLabels,
                          cards->ConditionCounts, cards->ConditionTotalRated,
                          cards->ProcessorValues);
    };
    const auto before = snapshot();
    emit window->Activate();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(MyModelsInsightsTest, ALoadThatCountsNoColourEmptiesTheCard) {
    InsightsContentContainer* cards = MyModelsInsights::Instance()->mContentContainer;
    EXPECT_EQ(cards->Top5Colors, QStringList({"Blue"}));
    VXUserData::MyModels->root()->child("MyModels")->index(0)->SetString("ModelColor", "None");
    cards->LoadCards();
    EXPECT_TRUE(cards->Top5Colors.isEmpty());
    EXPECT_TRUE(cards->Top5Hexes.isEmpty());
}

TEST_F(MyModelsInsightsTest, WithoutDocumentsEveryCardIsEmpty) {
    VXUserData::MyModels.reset();
    App().search.reset();
    App().database.reset();
    InsightsContentContainer* cards = MyModelsInsights::Instance()->mContentContainer;
    EXPECT_TRUE(cards->ChartCategories.isEmpty());
    EXPECT_TRUE(cards->TimelineYearCounts->empty());
    EXPECT_TRUE(cards->Top5Colors.isEmpty());
    EXPECT_EQ(cards->ConditionTotalRated, 0);
    EXPECT_EQ(cards->ProcessorValues, QList<double>(5, 0));
}

TEST_F(MyModelsInsightsTest, CloseWindowClosesIt) {
    MyModelsInsights* window = MyModelsInsights::Instance();
    MenuHandlerTarget* handlers = menuHandlerTargetOf(window);
    ASSERT_NE(handlers, nullptr);
    EXPECT_TRUE(handlers->handleMenu("FileClose", 0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MyModelsInsights::ExistingInstance(), nullptr);
    EXPECT_EQ(place()->GetInteger("Height"), 592);
}

}  // namespace
