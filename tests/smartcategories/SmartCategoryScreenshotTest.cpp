#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "SmartCategoryFixture.h"
#include "app/Application.h"
#include "kit/PopupMenu.h"
#include "kit/ScrollingPage.h"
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

using SmartCategorySheetTest = SmartCategoryTest;

// Twelve conditions make the editor 800 points high, more than a screen at twice the scale
// offers: the sheet stays on the screen, and its page scrolls to OK when OK takes the focus.
TEST_F(SmartCategorySheetTest, TwelveConditionsStayOnTheScreenAndScrollToOk) {
    addSmartCategory("Twelve", "AB12", "Any",
                     std::vector<StoredCondition>(12, {"Processor", "G5", "Contains"}));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    kit::Window below;
    below.setAttribute(Qt::WA_DeleteOnClose, false);
    below.resizeContent(800, 500);
    below.moveContentTo(available.left() + 40, available.top() + 80);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
    SmartCategory* editor = editorOf("AB12");
    editor->ShowAsSheet(&below);

    shootWindow(editor, QStringLiteral("smartcategory-twelve"));
    EXPECT_EQ(editor->scrollingPage()->widget()->size(), QSize(627, 800));
    const QWidget* view = editor->scrollingPage()->viewport();
    const auto shown = [&](const QWidget* control) {
        return view->rect().contains(QRect(control->mapTo(view, QPoint(0, 0)), control->size()));
    };
    EXPECT_TRUE(shown(editor->name));
    editor->PushButton1->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(editor->PushButton1); }, 2000));
    editor->close();
}

}  // namespace
}  // namespace test
