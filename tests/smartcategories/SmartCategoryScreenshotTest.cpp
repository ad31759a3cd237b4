#include <QImage>

#include "SmartCategoryFixture.h"
#include "app/Application.h"
#include "kit/PopupMenu.h"
#include "shell/InterfaceMethods.h"
#include "store/plist.h"
#include "support/WindowChecks.h"

namespace test {
namespace {

// The editor with three conditions, in the light and the dark appearance, kept in the
// build folder for a look by eye and checked to fit the screen and to be readable.
class SmartCategoryScreenshotTest : public SmartCategoryTest,
                                    public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        SmartCategoryTest::SetUp();
        App().prefs->root()->SetString("VellotrixUserInterfaceStyle", GetParam());
        InterfaceMethods::SetAppAppearance(false);
        InterfaceMethods::AppearanceRowColors();
        InterfaceMethods::LoadSidebarImages();
    }
    void TearDown() override {
        App().prefs->root()->SetString("VellotrixUserInterfaceStyle", "System");
        InterfaceMethods::SetAppAppearance(false);
        SmartCategoryTest::TearDown();
    }
    bool dark() const { return QByteArray(GetParam()) == "Dark"; }
};

TEST_P(SmartCategoryScreenshotTest, ThreeConditions) {
    addSmartCategory("Fast G5 towers", "AB12", "All",
                     {{"Processor", "G5", "Contains"},
                      {"RAMMax", "16 GB", "Does not contain"},
                      {"ColorLabel", "", "ColorLabel", 7}});
    SmartCategory* editor = editorOf("AB12");
    const QImage shot = shootWindow(
        editor, QStringLiteral("smartcategory-%1").arg(QString::fromLatin1(GetParam()).toLower()));

    EXPECT_EQ(editor->contentSize(), QSize(627, 530));
    const QColor background = shot.pixelColor(10, shot.height() - 10);
    EXPECT_EQ(background.lightness() < 128, dark());
}

INSTANTIATE_TEST_SUITE_P(Appearances, SmartCategoryScreenshotTest,
                         testing::Values("Light", "Dark"));

}  // namespace
}  // namespace test
