#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/AppCoreFixture.h"
#include "platform/Screens.h"
#include "store/plist.h"

namespace {

using platform::Screen;

// One 1440 × 900 screen without a menu bar or dock.
const Screen kMainScreen{QRect(0, 0, 1440, 900), QRect(0, 0, 1440, 900), 1.0};
// A second screen to the right of a 1920-wide one; its available area starts at left 1920.
const Screen kWideMain{QRect(0, 0, 1920, 1080), QRect(0, 25, 1920, 1055), 1.0};
const Screen kRightScreen{QRect(1920, 0, 1280, 800), QRect(1920, 0, 1280, 760), 2.0};

class WindowPlacementTest : public test::AppCoreTest {
  protected:
    void SetUp() override {
        AppCoreTest::SetUp();
        openPreferences();
        useScreens({kMainScreen});
    }

    static void useScreens(std::vector<Screen> screens) {
        platform::Screens::setSource([screens] { return screens; });
    }

    plistDict* saved(const QString& window) {
        return prefsRoot()->child("WindowLocations")->child(window);
    }
    void savePlace(const QString& window, qint64 top, qint64 left) {
        saved(window)->SetInteger("Top", top);
        saved(window)->SetInteger("Left", left);
    }
};

TEST_F(WindowPlacementTest, AFirstRunStoresTheOneDefaultForBothEdges) {
    EXPECT_EQ(app().CheckWindowLocation("MainWindow", "Top", 150), 150);
    EXPECT_EQ(saved("MainWindow")->GetInteger("Top"), 150);
    EXPECT_EQ(saved("MainWindow")->GetInteger("Left"), 150);

    EXPECT_EQ(app().CheckWindowLocation("MainWindow", "Left", 100), 150);
}

struct LocationCase {
    const char* name;
    std::vector<Screen> screens;
    qint64 top;
    qint64 left;
    qint64 expectedTop;
    qint64 expectedLeft;
};

class LocationTest : public WindowPlacementTest,
                     public testing::WithParamInterface<LocationCase> {};

TEST_P(LocationTest, ACornerOnAScreenIsKeptOtherwiseTheFallbackIsUsed) {
    const LocationCase& c = GetParam();
    useScreens(c.screens);
    savePlace("Compare", c.top, c.left);

    EXPECT_EQ(app().CheckWindowLocation("Compare", "Top", 10), c.expectedTop);
    EXPECT_EQ(app().CheckWindowLocation("Compare", "left", 10), c.expectedLeft);
    EXPECT_EQ(app().CheckWindowLocation("Compare", "Height", 10), 0);
    EXPECT_EQ(saved("Compare")->GetInteger("Top"), c.top) << "the saved place stays";
    EXPECT_EQ(saved("Compare")->GetInteger("Left"), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Places, LocationTest,
    testing::Values(
        LocationCase{"Inside", {kMainScreen}, 200, 300, 200, 300},
        LocationCase{"OffEveryScreen", {kMainScreen}, 2000, 3000, 150, 50},
        LocationCase{"BottomRightEdgeCounts", {kMainScreen}, 900, 1440, 900, 1440},
        LocationCase{"TopLeftEdgeCounts", {kMainScreen}, 0, 0, 0, 0},
        LocationCase{"JustBelowTheBottom", {kMainScreen}, 901, 100, 150, 50},
        LocationCase{"UnderTheMenuBar", {kWideMain}, 10, 100, 150, 50},
        LocationCase{"OnTheSecondScreen", {kWideMain, kRightScreen}, 100, 2500, 100, 2500},
        LocationCase{"BetweenTheScreensBands", {kWideMain, kRightScreen}, 1000, 2500, 150, 50},
        LocationCase{"NoScreenAttached", {}, 100, 100, 150, 50}),
    [](const testing::TestParamInfo<LocationCase>& info) { return info.param.name; });

struct DimensionCase {
    const char* name;
    std::optional<qint64> saved;
    const char* field;
    qint64 expected;
};

class DimensionTest : public WindowPlacementTest,
                      public testing::WithParamInterface<DimensionCase> {};

TEST_P(DimensionTest, ASizeUpToTheMaximumIsKeptOtherwiseTheDefault) {
    const DimensionCase& c = GetParam();
    if (c.saved) {
        saved("Compare")->SetInteger("Height", *c.saved);
    }

    EXPECT_EQ(app().CheckWindowDimensions("Compare", c.field, 500, 1500), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DimensionTest,
                         testing::Values(DimensionCase{"AboveTheMaximum", 1600, "Height", 500},
                                         DimensionCase{"AtTheMaximum", 1500, "Height", 1500},
                                         DimensionCase{"NoLowerBound", 3, "Height", 3},
                                         DimensionCase{"NothingSaved", std::nullopt, "Height", 500},
                                         DimensionCase{"FieldInOtherCase", 1200, "hEIGHT", 1200},
                                         DimensionCase{"OtherField", 1200, "Depth", 0}),
                         [](const testing::TestParamInfo<DimensionCase>& info) {
                             return info.param.name;
                         });

TEST_F(WindowPlacementTest, AMissingSizeIsStoredWithItsDefault) {
    app().CheckWindowDimensions("Compare", "Width", 700, 2000);

    EXPECT_EQ(saved("Compare")->GetInteger("Width"), 700);
    EXPECT_FALSE(saved("Compare")->Exists("Height"));
}

TEST_F(WindowPlacementTest, AnInformationWindowOpensBesideTheMainWindow) {
    kit::Window* main = openWindow("Vellotrix");
    main->moveContentTo(60, 80);

    EXPECT_EQ(app().CheckInfoWindowLocation("iMacs", "Top"), 180);

    plistDict* place = prefsRoot()->child("Categories")->child("iMacs");
    EXPECT_EQ(place->GetInteger("Top"), 180);
    EXPECT_EQ(place->GetInteger("Left"), 160);
}

TEST_F(WindowPlacementTest, WithoutTheMainWindowAnInformationWindowStartsAt100) {
    EXPECT_EQ(app().CheckInfoWindowLocation("iMacs", "Left"), 100);

    EXPECT_EQ(prefsRoot()->child("Categories")->child("iMacs")->GetInteger("Top"), 100);
}

struct KeepWindowsCase {
    const char* name;
    QByteArray preferences;
    QByteArray global;  // the global setting's value element, or nothing
    bool reopen;
};

class KeepWindowsTest : public WindowPlacementTest,
                        public testing::WithParamInterface<KeepWindowsCase> {};

TEST_P(KeepWindowsTest, CopiesTheKeepWindowsSetting) {
    const KeepWindowsCase& c = GetParam();
    openPreferences(c.preferences);
    if (!c.global.isEmpty()) {
        writeGlobalPreferences("<key>NSQuitAlwaysKeepsWindows</key>" + c.global);
    }

    app().CheckKeepWindows();

    EXPECT_EQ(prefsRoot()->GetBoolean("ReopenInfoWindows", !c.reopen), c.reopen);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, KeepWindowsTest,
    testing::Values(KeepWindowsCase{"NotSetAnywhere", "", "", false},
                    KeepWindowsCase{"GlobalOn", "", "<true/>", true},
                    KeepWindowsCase{"GlobalOff", "", "<false/>", false},
                    KeepWindowsCase{"GlobalOne", "", "<integer>1</integer>", true},
                    KeepWindowsCase{"ApplicationOnWinsOverGlobalOff",
                                    "<key>NSQuitAlwaysKeepsWindows</key><true/>", "<false/>", true},
                    KeepWindowsCase{"ApplicationOffWinsOverGlobalOn",
                                    "<key>NSQuitAlwaysKeepsWindows</key><false/>", "<true/>",
                                    false}),
    [](const testing::TestParamInfo<KeepWindowsCase>& info) { return info.param.name; });

TEST_F(WindowPlacementTest, ControlArraysAreCountedByNameWithinTheirWindow) {
    kit::Window* window = openWindow("Form");
    kit::Window* other = openWindow("Other");
    std::vector<QLineEdit*> row;
    for (int i = 0; i < 3; ++i) {
        row.push_back(new QLineEdit(window));
        row.back()->setObjectName("LabelField");
    }
    (new QLineEdit(other))->setObjectName("labelfield");
    auto* single = new QLineEdit(window);
    single->setObjectName("Single");

    EXPECT_EQ(app().CAUBound(nullptr), -1);
    for (const QLineEdit* member : row) {
        EXPECT_EQ(app().CAUBound(member), 2);
    }
    EXPECT_EQ(app().CAUBound(single), 0);
}

TEST_F(WindowPlacementTest, MaximizeRestoresOnlyTheFrontmostVisibleDocumentWindow) {
    kit::Window* back = openWindow("Back");
    kit::Window* front = openWindow("Front");
    back->showMinimized();
    front->showMinimized();
    kit::Window* hidden = openWindow("Hidden");
    hidden->hide();

    app().MaximizeFrontmostWindow();

    EXPECT_FALSE(front->isMinimized());
    EXPECT_FALSE(front->isMaximized()) << "restored, not zoomed";
    EXPECT_TRUE(back->isMinimized());
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(WindowPlacementTest, MaximizeWithOnlyHiddenWindowsDoesNothing) {
    kit::Window* hidden = openWindow("Hidden");
    hidden->showMinimized();
    hidden->hide();

    app().MaximizeFrontmostWindow();

    EXPECT_FALSE(hidden->isVisible());
}

struct RetinaCase {
    const char* name;
    qreal ratio;
    bool retina;
};

class RetinaTest : public WindowPlacementTest, public testing::WithParamInterface<RetinaCase> {};

TEST_P(RetinaTest, OnlyADoubleDensityDisplayCounts) {
    useScreens({{QRect(0, 0, 1440, 900), QRect(0, 0, 1440, 900), GetParam().ratio}});
    kit::Window* window = openWindow("Model");
    window->move(100, 100);
    app().GlobalUseRetinaGraphics = !GetParam().retina;

    EXPECT_EQ(app().CurrentDisplayRetina(window), GetParam().retina);
    EXPECT_EQ(app().GlobalUseRetinaGraphics, GetParam().retina);
}

INSTANTIATE_TEST_SUITE_P(
    Densities, RetinaTest,
    testing::Values(RetinaCase{"Double", 2.0, true}, RetinaCase{"Single", 1.0, false},
                    RetinaCase{"Triple", 3.0, false}, RetinaCase{"OneAndAHalf", 1.5, false}),
    [](const testing::TestParamInfo<RetinaCase>& info) { return info.param.name; });

TEST_F(WindowPlacementTest, TheFirstDisplayUnderTheWindowDecidesAndNoDisplayChangesNothing) {
    useScreens({kWideMain, kRightScreen});
    kit::Window* window = openWindow("Model", 0, {300, 200});
    window->move(2200, 100);
    EXPECT_TRUE(app().CurrentDisplayRetina(window));

    window->move(5000, 5000);
    EXPECT_FALSE(app().CurrentDisplayRetina(window));
    EXPECT_TRUE(app().GlobalUseRetinaGraphics) << "kept from the last display found";
    EXPECT_FALSE(app().CurrentDisplayRetina(nullptr));
}

}  // namespace
