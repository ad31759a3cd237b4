// The header: the icon that plays the chimes, its cursor, and the name's copy menu.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QtTest/QTest>
#include <memory>

#include "ModelWindowFixture.h"
#include "modelwindow/ChimePlayer.h"
#include "store/plistDict.h"

namespace {

class ModelWindowHeaderTest : public test::ModelWindowTest {
  protected:
    void SetUp() override {
        ModelWindowTest::SetUp();
        for (const char* chime : {"Macintosh_128k_Startup", "MACBOOK_AIR_M1_2020_STARTUP",
                                  "Mac_mini_2020_Startup", "chime-modern", "sad-mac"}) {
            writeResource(QStringLiteral("Chimes/%1.m4a").arg(chime), "m4a");
        }
    }

    ModelWindow* openWith(test::Fields fields) {
        addModel("iMacs", fields);
        return open("iMacs", catalogCount("iMacs") - 1);
    }

    static qint64 catalogCount(const QString& category) {
        qint64 count = 0;
        while (ModelWindow::catalogRecord(category, count) != nullptr) {
            ++count;
        }
        return count;
    }

    QImage iconPicture(ModelWindow* window) {
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter g(&image);
        window->icon_Paint(g);
        return image;
    }
};

TEST_F(ModelWindowHeaderTest, TheChimeVolumeFollowsItsName) {
    EXPECT_EQ(InfoWindowMethods::IWChimeVolume("Macintosh_128k_Startup"), 60);
    EXPECT_EQ(InfoWindowMethods::IWChimeVolume("MACBOOK_AIR_M1_2020_STARTUP"), 120);
    EXPECT_EQ(InfoWindowMethods::IWChimeVolume("MacBook_Pro_M1_2020_Startup"), 120);
    EXPECT_EQ(InfoWindowMethods::IWChimeVolume("Mac_mini_2020_Startup"), 120);
    EXPECT_EQ(InfoWindowMethods::IWChimeVolume("chime-modern"), 70);
    EXPECT_FLOAT_EQ(ChimePlayer::gainForVolume(120), 1.0f);
    EXPECT_FLOAT_EQ(ChimePlayer::gainForVolume(60), 0.5f);
}

TEST(ChimePlayerModule, TheAudioModuleBesideTheProgramMakesAPlayerThatPlaysAndStops) {
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/vellotrix-audio"));
    const auto create =
        reinterpret_cast<CreateMediaChimePlayer>(module.resolve(kCreateMediaChimePlayerSymbol));
    ASSERT_NE(create, nullptr) << module.errorString().toStdString();

    const std::unique_ptr<ChimePlayer> player(create());
    player->stop();
    player->play(QDir::temp().filePath(QStringLiteral("no-such-chime.m4a")), 70);
    player->stop();
}

TEST_F(ModelWindowHeaderTest, AClickOnTheIconPlaysTheChimeAndOptionTheSecondOne) {
    ModelWindow* window = openWith({{"ModelName", "Mac"},
                                    {"StartupChime", "MACBOOK_AIR_M1_2020_STARTUP"},
                                    {"DeathChime", "sad-mac"}});
    chimes_->calls.clear();
    QTest::mousePress(window->icon, Qt::LeftButton);
    EXPECT_TRUE(window->ModelIconSelected);
    QTest::mouseRelease(window->icon, Qt::LeftButton);
    EXPECT_FALSE(window->ModelIconSelected);
    QTest::mouseClick(window->icon, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(chimes_->calls, (QStringList{"stop", "play MACBOOK_AIR_M1_2020_STARTUP.m4a 120",
                                           "stop", "play sad-mac.m4a 65"}));
}

TEST_F(ModelWindowHeaderTest, WithoutAChimeFileNothingPlaysAndTheIconStaysUnpressed) {
    for (const char* chime : {"None", "no-such-chime", "../Chimes/chime-modern", ""}) {
        ModelWindow* window = openWith({{"ModelName", chime}, {"StartupChime", chime}});
        chimes_->calls.clear();
        EXPECT_FALSE(window->icon_MouseDown({})) << chime;
        EXPECT_FALSE(window->ModelIconSelected);
        EXPECT_EQ(chimes_->calls, QStringList{"stop"}) << chime;
        window->close();
    }
}

TEST_F(ModelWindowHeaderTest, ThePressedIconIsDarkerWithItsTransparencyKept) {
    writeResource("Images/Models128/half.png", {});
    QImage half(64, 64, QImage::Format_ARGB32);
    half.fill(Qt::transparent);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 32; ++x) {
            half.setPixelColor(x, y, QColor(200, 150, 40));
        }
    }
    half.save(resources_ + "/Images/Models128/half.png");
    ModelWindow* window = openWith(
        {{"ModelName", "Mac"}, {"AppleFileIcon", "half.png"}, {"StartupChime", "chime-modern"}});
    EXPECT_EQ(iconPicture(window).pixelColor(10, 10), QColor(200, 150, 40));
    window->ModelIconSelected = true;
    const QImage pressed = iconPicture(window);
    EXPECT_EQ(pressed.pixelColor(10, 10), QColor(140, 90, 0));
    EXPECT_EQ(pressed.pixelColor(50, 10).alpha(), 0);
}

TEST_F(ModelWindowHeaderTest, OnlyAModelWithAChimeShowsThePointingHandOverTheIcon) {
    ModelWindow* window = openWith({{"ModelName", "Mac"}, {"StartupChime", "chime-modern"}});
    window->icon_MouseEnter();
    EXPECT_EQ(window->icon->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window->icon->toolTip(), "Listen to this model's startup chime");
    EXPECT_NE(window->cursor().shape(), Qt::PointingHandCursor);
    window->icon_MouseExit();
    EXPECT_EQ(window->icon->cursor().shape(), Qt::ArrowCursor);

    plistDict* silent = addModel("iMacs", {{"ModelName", "Silent"}});
    window->GoForward();
    window->icon_MouseEnter();
    EXPECT_EQ(window->icon->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(window->icon->toolTip(), "");
    EXPECT_EQ(silent->GetString("StartupChime"), "None");
}

TEST_F(ModelWindowHeaderTest, AContextualClickOnTheNameCopiesItsNameOrItsLink) {
    ModelWindow* window = openWith({{"ModelName", "iMac Z"}});
    const QString uuid = window->record()->GetString("UUID");
    prompts_.answerMenu("Copy Link");
    QTest::mouseClick(window->modelName, Qt::RightButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "vellotrix://" + uuid);
    prompts_.answerMenu("Copy Name");
    QTest::mouseClick(window->modelName, Qt::RightButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "iMac Z");

    QTest::mouseClick(window->modelName, Qt::LeftButton);
    QTest::mouseClick(window->modelName, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(prompts_.menus().size(), 2u) << "a plain or Ctrl-click shows no menu";
    ASSERT_EQ(prompts_.menus()[0].size(), 2u);
    EXPECT_EQ(prompts_.menus()[0][0].text, "Copy Name");
}

}  // namespace
