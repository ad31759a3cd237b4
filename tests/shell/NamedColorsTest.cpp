#include <gtest/gtest.h>

#include <QApplication>

#include "QtPrinters.h"
#include "shell/AppearancePalettes.h"
#include "shell/NamedColors.h"

namespace {

TEST(NamedColorsTest, GivesTheVariantOfEachAppearanceByNameIgnoringCase) {
    EXPECT_EQ(shell::namedColor("systemBlueColor", false), QColor(0, 122, 255));
    EXPECT_EQ(shell::namedColor("SYSTEMBLUECOLOR", true), QColor(10, 132, 255));
    EXPECT_EQ(shell::namedColor("whiteColor", true), QColor(255, 255, 255));
    EXPECT_FALSE(shell::namedColor("systemMagentaColor", false).isValid());
    EXPECT_FALSE(shell::namedColor("", true).isValid());
}

TEST(NamedColorsTest, FollowsTheAppearanceInForce) {
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(shell::darkPalette());
    EXPECT_EQ(shell::namedColor("textColor"), QColor(255, 255, 255));
    QApplication::setPalette(shell::lightPalette());
    EXPECT_EQ(shell::namedColor("textColor"), QColor(0, 0, 0));
    QApplication::setPalette(saved);
}

}  // namespace
