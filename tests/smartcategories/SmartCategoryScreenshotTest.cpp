#include <QDir>
#include <QImage>
#include <QTest>

#include "SmartCategoryFixture.h"
#include "app/Application.h"
#include "kit/PopupMenu.h"
#include "shell/InterfaceMethods.h"
#include "store/plist.h"

namespace test {
namespace {

// The editor with three conditions, in the light and the dark appearance, kept in the
// build folder for a look by eye.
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
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    QTest::qWait(50);

    const QImage shot = editor->grab().toImage();
    const QString folder = QStringLiteral(VX_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    shot.save(QDir(folder).filePath(
        QStringLiteral("smartcategory-%1.png").arg(QString::fromLatin1(GetParam()).toLower())));

    EXPECT_EQ(editor->contentSize(), QSize(627, 530));
    const QColor background = shot.pixelColor(10, shot.height() - 10);
    EXPECT_EQ(background.lightness() < 128, dark());
}

INSTANTIATE_TEST_SUITE_P(Appearances, SmartCategoryScreenshotTest,
                         testing::Values("Light", "Dark"));

}  // namespace
}  // namespace test
