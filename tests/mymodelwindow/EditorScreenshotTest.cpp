// An editor of a stored entry on the real display, light and dark, saved for a look by eye.
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "EditorFixture.h"
#include "app/Application.h"
#include "kit/PagePanel.h"
#include "kit/PopupMenu.h"
#include "mymodelwindow/NSToolbarMM.h"
#include "shell/InterfaceMethods.h"
#include "shell/MenuBar.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

namespace {

// The picture of the window, in the screen's pixels. The probe lies near the top of the page
// panel: at a scale factor of 2 the window is taller than the screen, and the screen's
// picture of its bottom is black.
bool isDark(const QImage& picture, const MyModelWindow* window) {
    const qreal scale = qreal(picture.width()) / window->width();
    const QPoint inPanel = window->PagePanel1->mapTo(window, QPoint(40, 40));
    return picture.pixelColor((QPointF(inPanel) * scale).toPoint()).lightness() < 128;
}

class EditorScreenshotTest : public test::EditorTest {
  protected:
    void TearDown() override {
        useAppearance("Light");
        EditorTest::TearDown();
    }

    void useAppearance(const char* style) {
        prefs()->SetString("VellotrixUserInterfaceStyle", style);
        InterfaceMethods::SetAppAppearance(false);
        InterfaceMethods::AppearanceRowColors();
    }

    // Grabs until the page panel shows the appearance, so a slow first paint on a busy
    // machine is waited for.
    static QImage shoot(MyModelWindow* window, const QString& name, bool dark) {
        QImage picture;
        const auto painted = [&] {
            picture = window->screen()->grabWindow(window->winId()).toImage();
            return !picture.isNull() && isDark(picture, window) == dark;
        };
        EXPECT_TRUE(QTest::qWaitFor(painted, 5000)) << qPrintable(name);
        test::keepAndCheck(window, picture, name);
        return picture;
    }
};

TEST_F(EditorScreenshotTest, AStoredEntryInTheLightAndTheDarkAppearance) {
    addEntry({{"UUID", "E1"},
              {"ModelUUID", kIMac},
              {"Description", "Office iMac"},
              {"SerialNumber", "C02XK1ABCDEF"},
              {"ModelColor", "blue"},
              {"StorageCapacity", "s512"},
              {"MemoryCapacity", "r16"},
              {"DeviceCondition", "MINT-ID"}});
    for (const char* style : {"Light", "Dark"}) {
        useAppearance(style);
        MyModelWindow* window = open(0);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const bool dark = QString(style) == "Dark";
        const QImage picture =
            shoot(window, QStringLiteral("mymodelwindow-%1").arg(style).toLower(), dark);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(isDark(picture, window), dark) << style;
        EXPECT_EQ(window->storageMenu->RowText(window->storageMenu->SelectedRowIndex()),
                  "Name of s512");
        window->close();
        settle();
    }
}

// The toolbar's Archive toggle drawn on, and a colour label beside its name.
TEST_F(EditorScreenshotTest, AnArchivedEntryWithALabelInTheLightAndTheDarkAppearance) {
    App().resources = std::make_unique<plist>(test::TestEnvironment::temporaryFolder() + "/v.db");
    if (App().menuBar().members("ColorLabelMenu").size() <= 1) {
        App().LoadLabelMenu();
    }
    addEntry({{"UUID", "E1"}, {"ModelUUID", kWatch}, {"Description", "Archived Watch"}})
        ->SetBoolean("IsArchived", true);
    App().resources->root()->child("ModelData")->child("E1")->SetInteger("ColorLabel", 3);
    for (const char* style : {"Light", "Dark"}) {
        useAppearance(style);
        MyModelWindow* window = open(0);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QImage picture =
            shoot(window, QStringLiteral("mymodelwindow-archived-%1").arg(style).toLower(),
                  QString(style) == "Dark");
        ASSERT_FALSE(picture.isNull());
        NSToolbarMM* toolbar = window->MainToolbar;
        EXPECT_TRUE(toolbar->isVisible());
        EXPECT_TRUE(toolbar->BtArchive->isChecked());
        const QPoint button = toolbar->BtArchive->mapTo(window, QPoint(0, 0));
        EXPECT_GT(button.x(), window->width() - 80) << "at the right end";
        EXPECT_LT(button.y(), window->contentsRect().top()) << "above the form";
        EXPECT_EQ(window->labelName->text(), "Red");
        window->close();
        settle();
    }
    App().resources.reset();
}

}  // namespace
