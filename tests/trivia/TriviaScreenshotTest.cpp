#include <QDir>
#include <QImage>
#include <QTest>

#include "TriviaFixture.h"
#include "app/Application.h"
#include "shell/InterfaceMethods.h"
#include "shell/ShellPreferences.h"
#include "store/plist.h"

namespace test {
namespace {

// Renders the question page during the pause and the score page in the light and the dark
// appearance, and keeps the pictures in the build folder for a look by eye.
class TriviaScreenshotTest : public TriviaTest, public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        TriviaTest::SetUp();
        shell::setPreferencesDocument(App().prefs.get());
        prefsRoot()->SetString("VellotrixUserInterfaceStyle", GetParam());
        InterfaceMethods::SetAppAppearance(false);
        InterfaceMethods::AppearanceRowColors();
    }

    void TearDown() override {
        prefsRoot()->SetString("VellotrixUserInterfaceStyle", "System");
        InterfaceMethods::SetAppAppearance(false);
        shell::setPreferencesDocument(nullptr);
        TriviaTest::TearDown();
    }

    QImage shoot(QWidget* window, const QString& name) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        const QImage shot = window->grab().toImage();
        const QString folder = QStringLiteral(VX_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        shot.save(QDir(folder).filePath(
            QStringLiteral("%1-%2.png").arg(name, QString::fromLatin1(GetParam()).toLower())));
        return shot;
    }

    bool dark() const { return QByteArray(GetParam()) == "Dark"; }
};

TEST_P(TriviaScreenshotTest, QuestionAndScorePages) {
    addEntries(15);
    trivia()->index(0)->SetString("Question", "What processor did the Macintosh Classic feature?");
    TriviaWindow* window = openTrivia();
    answerSlot(1);
    window->NextQuestionDelayTimer_Action();
    const QImage question = shoot(window, "trivia-question");
    EXPECT_EQ(question.pixelColor(300, 270).lightnessF() < 0.5, dark());

    for (int n = 1; n < 15; ++n) {
        pressReturn();
        answerSlot(n % 3 == 0 ? rightSlot() : (rightSlot() + 1) % 4);
    }
    pressReturn();
    ASSERT_EQ(window->PagePanel1->currentIndex(), 1);
    const QImage score = shoot(window, "trivia-score");
    EXPECT_EQ(score.pixelColor(20, 20).lightnessF() < 0.5, dark());
}

INSTANTIATE_TEST_SUITE_P(Appearances, TriviaScreenshotTest, testing::Values("Light", "Dark"));

}  // namespace
}  // namespace test
