#include <gtest/gtest.h>

#include <QImage>

#include "kit/Canvas.h"

namespace {

TEST(Canvas, PaintDrawsWithAnAntialiasedPainter) {
    kit::Canvas canvas;
    canvas.resize(40, 40);
    bool antialiased = false;
    QObject::connect(&canvas, &kit::Canvas::Paint, [&](QPainter& g) {
        antialiased = g.testRenderHint(QPainter::Antialiasing);
        g.fillRect(10, 10, 20, 20, Qt::red);
    });

    const QImage image = canvas.grab().toImage();

    EXPECT_TRUE(antialiased);
    EXPECT_EQ(image.pixel(20, 20), QColor(Qt::red).rgb());
}

}  // namespace
