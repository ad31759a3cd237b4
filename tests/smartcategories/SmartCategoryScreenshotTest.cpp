#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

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

// Twelve conditions make the editor 800 points high, more than a screen at twice the scale
// offers: the sheet stays on the screen with its name, match sentence and buttons in view, the
// conditions scroll, and OK takes a click where it stands.
TEST_P(SmartCategoryScreenshotTest, TwelveConditionsStayOnTheScreenWithTheButtonsInView) {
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
    shootWindow(
        editor,
        QStringLiteral("smartcategory-twelve-%1").arg(QString::fromLatin1(GetParam()).toLower()));

    const auto inView = [&](const QWidget* control, const QWidget* view) {
        return view->rect().contains(QRect(control->mapTo(view, QPoint(0, 0)), control->size()));
    };
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             editor->name, editor->mc, editor->PushButton1, editor->PushButton2}) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_TRUE(inView(control, editor));
        EXPECT_TRUE(available.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())));
    }
    const kit::ScrollingPage* conditions = editor->scrollingPage();
    const bool scrolls = editor->contentSize().height() < 800;
    EXPECT_EQ(conditions->verticalScrollBar()->isVisible(), scrolls);
    EXPECT_EQ(inView(editor->searchstring(11), conditions->viewport()), !scrolls);
    editor->searchstring(11)->setFocus();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return inView(editor->searchstring(11), conditions->viewport()); }, 2000));

    // The wheel over a condition's pop-up, with the focus or without, scrolls the conditions
    // and leaves the pop-up's choice as it was.
    QScrollBar* bar = conditions->verticalScrollBar();
    kit::PopupMenu* menu = editor->containsmenu(1);
    for (const bool focused : {false, true}) {
        SCOPED_TRACE(focused ? "focused" : "not focused");
        if (focused) {
            menu->setFocus();
        }
        bar->setValue(0);
        const QPointF inside(5, 5);
        QWheelEvent wheel(inside, menu->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(menu, &wheel);
        EXPECT_EQ(menu->SelectedRowIndex(), 0) << "still Contains";
        EXPECT_EQ(bar->value() > 0, scrolls);
    }

    editor->name->setText(QStringLiteral("Twelve G5"));
    const QPoint ok = editor->PushButton1->mapTo(editor, editor->PushButton1->rect().center());
    QTest::mouseClick(editor->windowHandle(), Qt::LeftButton, Qt::NoModifier, ok);
    EXPECT_TRUE(QTest::qWaitFor([] { return SmartCategory::ExistingInstance() == nullptr; }, 2000));
    EXPECT_EQ(smartCategories()->index(0)->GetString("Name"), "Twelve G5");
}

INSTANTIATE_TEST_SUITE_P(Appearances, SmartCategoryScreenshotTest,
                         testing::Values("Light", "Dark"));

}  // namespace
}  // namespace test
