#include <gtest/gtest.h>

#include <QImage>

#include "kit/RectangleShape.h"

namespace {

TEST(RectangleShape, FillsItsAreaWithRoundEndsAndTakesNoMouse) {
    kit::RectangleShape shape;
    shape.resize(60, 16);
    shape.setFillColor(Qt::red);
    shape.setBorderWidth(0);
    shape.setCornerSize(QSize(16, 16));

    QImage image(shape.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    shape.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    EXPECT_EQ(image.pixelColor(30, 8), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);  // outside the half-circle end
    EXPECT_TRUE(shape.testAttribute(Qt::WA_TransparentForMouseEvents));
}

}  // namespace
