#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "shell/InterfaceMethods.h"
#include "shell/NamedColors.h"
#include "shell/ShellPreferences.h"
#include "store/plist.h"
#include "support/EmptyDocument.h"
#include "trivia/TriviaRings.h"

namespace {

using trivia::CountdownArc;
using trivia::ScoreBandFor;

struct CountdownCase {
    double current;
    double sweep;
    QColor color;
};

TEST(TriviaRings, CountdownSweepAndColourByShareLeft) {
    const QColor blue(68, 162, 253), orange(255, 165, 0), red(255, 0, 0);
    for (const CountdownCase& c : std::vector<CountdownCase>{{3, 6.28, blue},
                                                             {2, 4.19879, blue},
                                                             {1, 2.10439, orange},
                                                             {1.5, 3.15159, orange},
                                                             {0.6, 1.266636, red}}) {
        const trivia::RingArc arc = CountdownArc(c.current, 3);
        EXPECT_NEAR(arc.sweep, c.sweep, 1e-4) << c.current;
        EXPECT_EQ(arc.color, c.color) << c.current;
        EXPECT_DOUBLE_EQ(arc.startAngle, -1.58);
    }
    EXPECT_LT(CountdownArc(3, 3).sweep, 2 * M_PI);  // never a closed circle
}

TEST(TriviaRings, ScoreBandsOfFifteenQuestions) {
    const std::vector<std::pair<int, QString>> bands = {
        {0, "systemRedColor"},    {3, "systemRedColor"},    {4, "systemOrangeColor"},
        {7, "systemOrangeColor"}, {8, "systemYellowColor"}, {11, "systemYellowColor"},
        {12, "systemGreenColor"}, {15, "systemGreenColor"}};
    for (const auto& [correct, name] : bands) {
        EXPECT_EQ(ScoreBandFor(correct / 15.0).colorName, name) << correct;
    }
    EXPECT_EQ(ScoreBandFor(0.25).colorName, "systemRedColor");
    EXPECT_EQ(ScoreBandFor(0.5).lightTint, QColor(255, 220, 180));
}

TEST(TriviaRings, TheHaloIsThePaleTintInLightAndAThirdOfTheRingInDark) {
    const trivia::ScoreBand green = ScoreBandFor(1);
    EXPECT_EQ(trivia::ScoreHalo(green, QColor(50, 215, 75), false), QColor(215, 235, 220));
    EXPECT_EQ(trivia::ScoreHalo(green, QColor(50, 215, 75), true), QColor(16, 71, 25));
}

TEST(TriviaRings, ThePercentageText) {
    EXPECT_EQ(trivia::ScorePercentText(0), "0%");
    EXPECT_EQ(trivia::ScorePercentText(12 / 15.0), "80%");
    EXPECT_EQ(trivia::ScorePercentText(1 / 15.0), "7%");
    EXPECT_EQ(trivia::ScorePercentText(1), "100%");
}

// The ring is painted in the appearance in force at each paint.
TEST(TriviaRings, TheScoreRingFollowsTheAppearance) {
    auto prefs = test::emptyDocument("prefs.plist");
    shell::setPreferencesDocument(prefs.get());
    const auto paint = [&](const char* style) {
        prefs->root()->SetString("VellotrixUserInterfaceStyle", style);
        InterfaceMethods::SetAppAppearance(false);
        QImage image(175, 175, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter g(&image);
        trivia::PaintScoreRing(g, image.size(), 15, 15);
        g.end();
        return image.pixelColor(87, 20 + 1);  // on the ring, at the top
    };
    const QColor light = paint("Light");
    const QColor lightGreen = shell::namedSystemColor("systemGreenColor");
    const QColor dark = paint("Dark");
    const QColor darkGreen = shell::namedSystemColor("systemGreenColor");
    EXPECT_EQ(light, lightGreen);
    EXPECT_EQ(dark, darkGreen);
    EXPECT_NE(light, dark);
    prefs->root()->SetString("VellotrixUserInterfaceStyle", "System");
    InterfaceMethods::SetAppAppearance(false);
    shell::setPreferencesDocument(nullptr);
}

}  // namespace
