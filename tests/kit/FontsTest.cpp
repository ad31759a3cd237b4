#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "kit/Fonts.h"

namespace {

TEST(Fonts, SizesArePixelsAndATooNarrowLabelGetsASmallerFontDownToTheMinimum) {
    EXPECT_EQ(kit::systemFont(13, true).pixelSize(), 13);
    EXPECT_TRUE(kit::systemFont(13, true).bold());

    QLabel fits("Hi");
    fits.setFont(kit::systemFont(13));
    fits.resize(200, 20);
    kit::shrinkFontToFit(&fits);
    EXPECT_EQ(fits.font().pixelSize(), 13);

    QLabel narrow("Which model are you providing feedback about?");
    narrow.setFont(kit::systemFont(13, true));
    narrow.resize(320, 20);
    kit::shrinkFontToFit(&narrow);
    EXPECT_LT(narrow.font().pixelSize(), 13);
    EXPECT_LE(QFontMetrics(narrow.font()).horizontalAdvance(narrow.text()), 320);

    QLabel tiny("Which model are you providing feedback about?");
    tiny.setFont(kit::systemFont(13));
    tiny.resize(20, 20);
    kit::shrinkFontToFit(&tiny, 9);
    EXPECT_EQ(tiny.font().pixelSize(), 9);
}

}  // namespace
