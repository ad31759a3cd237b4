#include <QDir>
#include <QImage>
#include <QTest>

#include "SettingsFixture.h"
#include "app/Application.h"
#include "shell/InterfaceMethods.h"
#include "store/plist.h"

namespace test {
namespace {

// Renders each page of the settings window in the light and the dark appearance and keeps
// the pictures in the build folder for a look by eye.
class SettingsScreenshotTest : public SettingsTest,
                               public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        prefsRoot()->SetString("VellotrixUserInterfaceStyle", GetParam());
        InterfaceMethods::SetAppAppearance(false);
        InterfaceMethods::AppearanceRowColors();
    }

    void TearDown() override {
        closeAllWindows();
        prefsRoot()->SetString("VellotrixUserInterfaceStyle", "System");
        InterfaceMethods::SetAppAppearance(false);
        SettingsTest::TearDown();
    }

    QImage shoot(QWidget* window, const QString& name) {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(50);
        const QImage shot = window->grab().toImage();
        const QString folder = QStringLiteral(VX_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        shot.save(QDir(folder).filePath(
            QStringLiteral("%1-%2.png").arg(name, QString::fromLatin1(GetParam()).toLower())));
        return shot;
    }

    bool dark() const { return QByteArray(GetParam()) == "Dark"; }
};

TEST_P(SettingsScreenshotTest, EveryPage) {
    const char* names[] = {"settings-general", "settings-appearance", "settings-labels",
                           "settings-icloud"};
    Preferences* window = openSettings();
    for (int page = 0; page < 4; ++page) {
        window->PagePanel1->setCurrentIndex(page);
        const QImage shot = shoot(window, QString::fromLatin1(names[page]));
        const QColor corner = shot.pixelColor(shot.width() / 2, shot.height() - 4);
        EXPECT_EQ(corner.lightness() < 128, dark()) << names[page];
    }
}

INSTANTIATE_TEST_SUITE_P(Appearances, SettingsScreenshotTest, testing::Values("Light", "Dark"));

}  // namespace
}  // namespace test
