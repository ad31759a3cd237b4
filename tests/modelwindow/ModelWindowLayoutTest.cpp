// The controls' places at the smallest height and as the window grows.
#include <gtest/gtest.h>

#include "ModelWindowFixture.h"

namespace {

class ModelWindowLayoutTest : public test::ModelWindowTest {
  protected:
    void SetUp() override {
        ModelWindowTest::SetUp();
        addModel("iMacs", {{"ModelName", "iMac A"}});
        window = open("iMacs", 0);
    }

    QRect rectOf(const QWidget* control) { return window->lockLayout().windowRect(control); }

    ModelWindow* window = nullptr;
};

TEST_F(ModelWindowLayoutTest, ThePageAndNotesGrowWithTheWindowAndTheHeaderStays) {
    window->resizeContent(650, 396);
    const std::pair<const QWidget*, QRect> atMinimum[] = {
        {window->ModelHeroImageCanvas, {-1, -1, 652, 95}},
        {window->modelName, {104, 13, 475, 68}},
        {window->icon, {20, 15, 64, 64}},
        {window->ModelView, {0, 134, 650, 262}},
        {window->notespanel, {20, 152, 610, 224}},
        {window->notes, {39, 195, 265, 122}},
        {window->rlist, {344, 195, 265, 120}},
        {window->notesdivider, {325, 153, 1, 222}},
        {window->AddRemoveButtons1, {344, 326, 50, 24}},
        {window->comments, {39, 162, 87, 20}},
    };
    for (const auto& [control, rect] : atMinimum) {
        EXPECT_EQ(rectOf(control), rect) << control->metaObject()->className();
    }

    window->resizeContent(650, 950);
    const int d = 950 - 396;
    EXPECT_EQ(rectOf(window->ModelView), QRect(0, 134, 650, 816));
    EXPECT_EQ(rectOf(window->notespanel), QRect(20, 152, 610, 224 + d));
    EXPECT_EQ(rectOf(window->notes), QRect(39, 195, 265, 122 + d));
    EXPECT_EQ(rectOf(window->rlist), QRect(344, 195, 265, 120 + d));
    EXPECT_EQ(rectOf(window->AddRemoveButtons1), QRect(344, 326 + d, 50, 24));
    EXPECT_EQ(rectOf(window->modelName), QRect(104, 13, 475, 68));
    EXPECT_EQ(rectOf(window->comments), QRect(39, 162, 87, 20));
}

TEST_F(ModelWindowLayoutTest, ANameWiderThanItsLabelWraps) {
    QFont font;
    font.setPixelSize(28);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    QString name = "M";
    while (metrics.horizontalAdvance(name + "M") <= 475) {
        name += "M";
    }
    window->modelName->setText(name);
    EXPECT_FALSE(window->CheckModelName());
    window->modelName->setText(name + "MM");
    EXPECT_TRUE(window->CheckModelName());
}

}  // namespace
