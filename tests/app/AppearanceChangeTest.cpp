#include <gtest/gtest.h>

#include "app/AppCoreFixture.h"
#include "app/WindowKinds.h"
#include "seams/Seams.h"
#include "shell/InterfaceMethods.h"

namespace {

class AppearanceChangeTest : public test::AppCoreTest {
  protected:
    void SetUp() override {
        AppCoreTest::SetUp();
        seams::Registry& registry = seams::registry();
        registry.MainWindow_mlist = [this] { return asked("mlist"); };
        registry.MainWindow_clist = [this] { return asked("clist"); };
        registry.TriviaWindow_ScoreResultCanvas = [this] { return asked("ScoreResultCanvas"); };
        registry.ModelWindow_ChangeViewsToLastView = [this](kit::Window* window) {
            asked("ChangeViews " + window->windowTitle());
        };
        registry.IWCWBuildComparison = [this](bool printed) {
            asked(printed ? "IWCWBuildComparison printed" : "IWCWBuildComparison");
        };
        registry.Compare_LoadComparison = [this](kit::Window* window) {
            asked("LoadComparison " + window->windowTitle());
        };
        registry.PerformanceResults4_RefreshColors = [this](kit::Window* window) {
            asked("RefreshColors " + window->windowTitle());
        };
    }

    QWidget* asked(const QString& what) {
        requests_.calls << what;
        return nullptr;
    }
};

TEST_F(AppearanceChangeTest, EveryOpenWindowIsBroughtUpToDateFrontToBack) {
    openWindow("Vellotrix");
    openWindow("Trivia", app::kTriviaWindowMarker);
    openWindow("Performance: iMac", app::kPerformanceResultsMarker);
    openWindow("Compare", app::kCompareMarker);
    openWindow("iMac G3", app::kModelWindowMarker);
    openWindow("iMac G4", app::kModelWindowMarker);

    app().Event_AppearanceChanged();

    EXPECT_EQ(requests_.calls,
              QStringList({"mlist", "clist", "ChangeViews iMac G4", "ChangeViews iMac G3",
                           "IWCWBuildComparison", "LoadComparison Compare",
                           "RefreshColors Performance: iMac", "ScoreResultCanvas"}));
}

TEST_F(AppearanceChangeTest, WithoutTheMainWindowTheListsAreSkippedAndTheOthersStillDone) {
    openWindow("iMac G3", app::kModelWindowMarker);

    app().Event_AppearanceChanged();

    EXPECT_EQ(requests_.calls, QStringList{"ChangeViews iMac G3"});
}

TEST_F(AppearanceChangeTest, OnlyAnExactMarkerMakesAWindowOfAKind) {
    openWindow("Near", qRgb(254, 254, 254));
    openWindow("Plain");

    app().Event_AppearanceChanged();

    EXPECT_TRUE(requests_.calls.isEmpty());
}

TEST_F(AppearanceChangeTest, AWindowClosedDuringTheWalkIsNotVisited) {
    kit::Window* back = openWindow("Back", app::kModelWindowMarker);
    openWindow("Front", app::kModelWindowMarker);
    seams::registry().ModelWindow_ChangeViewsToLastView = [this, back](kit::Window* window) {
        asked("ChangeViews " + window->windowTitle());
        delete back;
    };

    app().Event_AppearanceChanged();

    EXPECT_EQ(requests_.calls, QStringList{"ChangeViews Front"});
}

TEST_F(AppearanceChangeTest, TheAppearanceColoursAreComputed) {
    InterfaceMethods::MWPrimaryTextColor = QColor(0, 0, 0, 0);

    app().Event_AppearanceChanged();

    EXPECT_EQ(InterfaceMethods::MWPrimaryTextColor.alpha(), 255);
}

}  // namespace
