// An editor of a stored entry on the real display, light and dark, saved for a look by eye.
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "EditorFixture.h"
#include "app/Application.h"
#include "kit/PopupMenu.h"
#include "shell/InterfaceMethods.h"
#include "store/plistDict.h"

namespace {

bool isDark(const QImage& picture) {
    const QColor panel = picture.pixelColor(40, picture.height() - 80);  // inside the page panel
    return panel.lightness() < 128;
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
            return !picture.isNull() && isDark(picture) == dark;
        };
        QTest::qWaitFor(painted, 5000);
        QDir().mkpath(VX_SCREENSHOT_DIR);
        picture.save(QStringLiteral(VX_SCREENSHOT_DIR "/%1.png").arg(name));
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
        EXPECT_EQ(isDark(picture), dark) << style;
        EXPECT_EQ(window->storageMenu->RowText(window->storageMenu->SelectedRowIndex()),
                  "Name of s512");
        window->close();
        settle();
    }
}

}  // namespace
