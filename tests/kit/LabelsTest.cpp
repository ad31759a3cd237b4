// Labels: the text that ends with "…" at its parent's edge, and text fitted to a box.
#include <gtest/gtest.h>

#include <QImage>
#include <QTextLayout>

#include "kit/ElidingLabel.h"
#include "kit/Fonts.h"
#include "kit/WordWrapLabel.h"

namespace {

const QString kHeading = QStringLiteral("Searching \"Accessories + Peripherals\"");

// The rightmost logical column of the picture in which anything is drawn, -1 for none.
int lastDrawnColumn(const QImage& picture) {
    // The top right pixel stands for the background, so text reaching that corner would make the
    // result meaningless.
    const QRgb background = picture.pixel(picture.width() - 1, 0);
    for (int x = picture.width() - 1; x >= 0; --x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) != background) {
                // A grabbed picture is in device pixels: at a ratio of 2, column 270 is logical
                // column 135.
                return static_cast<int>(x / picture.devicePixelRatio());
            }
        }
    }
    return -1;
}

TEST(ElidingLabel, EndsItsTextWhereItsParentEnds) {
    QWidget parent;
    parent.resize(150, 40);
    kit::ElidingLabel label(kHeading, &parent);
    label.setFont(kit::pixelFont(20, true));
    label.setGeometry(10, 0, 400, 40);
    // The label starts 10 pixels into a parent 150 wide, so 140 of its own 400 pixels can be seen.
    EXPECT_EQ(label.visibleWidth(), 140);
    EXPECT_EQ(label.text(), kHeading);
    const int narrow = lastDrawnColumn(label.grab().toImage());
    EXPECT_GT(narrow, 0);
    EXPECT_LT(narrow, 140);

    parent.resize(600, 40);
    // The parent now leaves 590 pixels, more than the label has, so the label's own width of 400
    // is the limit.
    EXPECT_EQ(label.visibleWidth(), 400);
    EXPECT_GT(lastDrawnColumn(label.grab().toImage()), 140) << "the whole text when it fits";
}

TEST(Fonts, TheFittingSizeIsTheLargestAtWhichTheWrappedTextFits) {
    const QString hint = QStringLiteral(
        "Your Macintosh model may not be included in this version of Vellotrix or its Model "
        "Identifier may not be known");
    const QFont font = kit::pixelFont(13);
    const QSize box(350, 125);
    const int pixels = kit::fittingPixelSize(font, hint, box, 26);
    QFont fitted = font;
    kit::setPixelSize(fitted, pixels);
    EXPECT_TRUE(kit::wrappedTextFits(fitted, hint, box));
    // At 26, the upper limit passed in, a larger size might fit too, so there is nothing to
    // disprove.
    if (pixels < 26) {
        kit::setPixelSize(fitted, pixels + 1);
        EXPECT_FALSE(kit::wrappedTextFits(fitted, hint, box));
    }
    EXPECT_EQ(kit::fittingPixelSize(font, QStringLiteral("Short"), box, 26), 26);
    EXPECT_EQ(kit::pixelFont(26).pixelSize(), 26);
}

}  // namespace

namespace {

// The lines the text breaks into at that width, as a wrapping label lays them out.
QStringList wrappedLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The line breaks only once it has a width, so this must come before its start and length
        // are read.
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

}  // namespace

TEST(WordWrapLabel, WrapsAtSpacesNeverInsideAHyphenatedWord) {
    // The joiner U+2060 goes in after a hyphen with a character other than a space on both sides.
    // The free-standing hyphen, the one that opens "-x" and the one that ends "y-" stay as they
    // are.
    EXPECT_EQ(kit::joinedAtHyphens("15-inch - Mid-2012 -x y-"),
              QString("15-\u2060inch - Mid-\u20602012 -x y-"));

    const QString title = "MacBook Pro (15-inch, Mid 2019)";
    const QFont font = kit::pixelFont(28, true);
    int splitting = 0;
    // The width at which the word splits depends on the font, so it is searched for rather than
    // fixed.
    for (int width = 100; width < 400 && splitting == 0; ++width) {
        if (wrappedLines(title, font, width).first().endsWith("15-")) {
            splitting = width;
        }
    }
    ASSERT_GT(splitting, 0) << "plain wrapping splits the word at some width";
    const QStringList lines = wrappedLines(kit::joinedAtHyphens(title), font, splitting);
    EXPECT_EQ(lines.first().trimmed(), "MacBook Pro") << lines.join('|').toStdString();

    kit::WordWrapLabel label(title);
    label.setWordWrap(true);
    // The label reports the text it was given, without joiners, so callers can compare it with
    // their own.
    EXPECT_EQ(label.text(), title);
}
