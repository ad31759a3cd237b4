#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "SidebarFixture.h"
#include "kit/Fonts.h"
#include "mainwindow/MainWindow.h"

namespace {

using test::SidebarTest;

const QString kLongSmartCategoriesHint =
    "Click the Add button to create a new Smart Category or use \"View Options\" to change the "
    "order of the list";
const QString kThisMacHint =
    "Your Macintosh model may not be included in this version of Vellotrix or its Model "
    "Identifier may not be known";

// Paints the empty-state page as the window shows it: the logo canvas places the hint and
// sizes its text.
void paintLogo(MainWindow& w) {
    QImage image(w.VellotrixLogo->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter g(&image);
    w.VellotrixLogo_Paint(g);
}

// The hint's text, wrapped, fits its label at a readable size, and the label lies on the page.
testing::AssertionResult hintFits(MainWindow& w) {
    const QLabel& label = *w.statusmessage;
    const QRect page(w.DarkCanvas->mapTo(&w, QPoint(0, 0)), w.DarkCanvas->size());
    const QRect placed(label.mapTo(&w, QPoint(0, 0)), label.size());
    if (!kit::wrappedTextFits(label.font(), label.text(), label.size())) {
        return testing::AssertionFailure()
               << "the text does not fit " << label.width() << "x" << label.height();
    }
    if (label.font().pixelSize() > 26 || label.font().pixelSize() < 18) {
        return testing::AssertionFailure() << "text of " << label.font().pixelSize() << " px";
    }
    if (!page.contains(placed)) {
        return testing::AssertionFailure() << "the label leaves the page";
    }
    return testing::AssertionSuccess();
}

struct HintCase {
    const char* name;
    bool myModelsList;
    QString rowText;
    QString hint;  // empty: the list page stays
    int height;
};

class EmptyListHint : public SidebarTest, public ::testing::WithParamInterface<HintCase> {
  protected:
    void SetUp() override {
        SidebarTest::SetUp();
        addSmartCategory("Nothing Matches", "fedcba9876543210fedcba9876543210");
        prefs()->child("Groups")->SetBoolean("Smart Categories", true);
        prefs()->child("Groups")->SetBoolean("Timeline", true);
    }
};

TEST_P(EmptyListHint, NamesTheSelectedRow) {
    const HintCase& c = GetParam();
    MainWindow& w = *window();
    waitForLoad();
    w.statusmessage->setText("earlier");
    selectAndLoad(c.myModelsList ? *w.mmlist : *w.clist, c.rowText);
    if (c.hint.isEmpty()) {
        EXPECT_EQ(w.ModelsPanel->currentIndex(), 0);
        EXPECT_EQ(w.statusmessage->text(), "earlier");
        return;
    }
    EXPECT_EQ(w.ModelsPanel->currentIndex(), 1);
    EXPECT_EQ(w.statusmessage->text(), c.hint);
    EXPECT_EQ(w.statusmessage->height(), c.height);
    paintLogo(w);
    EXPECT_TRUE(hintFits(w)) << "at the first size";
    w.resizeContent(500, 400);
    paintLogo(w);
    EXPECT_TRUE(hintFits(w)) << "at the smallest size";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EmptyListHint,
    ::testing::Values(
        HintCase{"allModelsShowsAnEmptyList", false, "All Models", "", 0},
        HintCase{"currentModelsShowsAnEmptyList", false, "Current Models", "", 0},
        HintCase{"thisMac", false, "This Mac", kThisMacHint, 125},
        HintCase{"timelineYear", false, "1976", "No models introduced in 1976", 100},
        HintCase{"smartCategory", false, "Nothing Matches", "No models found", 100},
        HintCase{"smartCategoriesGroup", false, "Smart Categories", kLongSmartCategoriesHint, 125},
        HintCase{"familyGroup", false, "Servers",
                 "Use \"View Options\" to change the models listed in this category", 100},
        HintCase{"timelineGroup", false, "Timeline",
                 "You can use Timeline to view models by their year of introduction", 100},
        HintCase{"history", false, "History", "History shows models you recently viewed", 100},
        HintCase{"category", false, "iMac", "No models found", 100},
        HintCase{"myModels", true, "My Models",
                 "Click the Add button to create a new entry in My Models", 100},
        HintCase{"myModelsCategories", true, "Categories",
                 "Select a category to view all My Models of this type", 100},
        HintCase{"recents", true, "Recents", "No models found", 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SidebarTest, AListWithRowsKeepsTheListPage) {
    prefs()->SetBoolean("DisplayiCloudDriveReminder", false);
    filling.rowsFor["FindMyMac()"] = 1;
    selectAndLoad(*window()->clist, "This Mac");
    EXPECT_EQ(window()->ModelsPanel->currentIndex(), 0);
    filling.rowsFor["AddByRecentChanges()"] = 1;
    filling.rowsFor["MigrateMyModelList()"] = 1;
    selectAndLoad(*window()->mmlist, "Recents");
    EXPECT_EQ(window()->ModelsPanel->currentIndex(), 0);
}

TEST_F(SidebarTest, TheNextLoadTurnsBackToTheListPage) {
    selectAndLoad(*window()->clist, "History");
    ASSERT_EQ(window()->ModelsPanel->currentIndex(), 1);
    window()->ChangingCategories();
    EXPECT_EQ(window()->ModelsPanel->currentIndex(), 0);
}

struct PlacementCase {
    const char* name;
    QString rowText;
    QPoint hintTopLeft;  // window coordinates
};

class HintPlacement : public SidebarTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(HintPlacement, CentresTheLogoAndTheHintOnTheCanvas) {
    MainWindow& w = *window();
    waitForLoad();
    selectAndLoad(*w.clist, GetParam().rowText);
    ASSERT_EQ(w.VellotrixLogo->size(), QSize(482, 386));
    QImage image(w.VellotrixLogo->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter g(&image);
        w.VellotrixLogo_Paint(g);
    }
    // The canvas is the painter's device in the window; an image of its size stands in.
    EXPECT_EQ(w.statusmessage->mapTo(&w, QPoint(0, 0)), GetParam().hintTopLeft);
    EXPECT_TRUE(hintFits(w));
    EXPECT_EQ(w.statusmessage->palette().color(QPalette::WindowText), QColor(Qt::white));
    const QRect logo(113, -10, 256, 256);
    EXPECT_NE(qAlpha(image.pixel(logo.center())), 0);
    EXPECT_EQ(qAlpha(image.pixel(logo.left() - 2, logo.center().y())), 0);
    EXPECT_EQ(qAlpha(image.pixel(logo.center().x(), logo.bottom() + 2)), 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, HintPlacement,
                         ::testing::Values(PlacementCase{"short", "History", QPoint(286, 363)},
                                           PlacementCase{"long", "This Mac", QPoint(286, 350)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
