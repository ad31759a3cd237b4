#include "kit/RectangleShape.h"

#include <QPainter>

namespace kit {

RectangleShape::RectangleShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectangleShape::setFillColor(const QColor& color) {
    fill_ = color;
    update();
}

void RectangleShape::setBorderColor(const QColor& color) {
    border_ = color;
    update();
}

void RectangleShape::setBorderWidth(int width) {
    borderWidth_ = width;
    update();
}

void RectangleShape::setCornerSize(const QSize& size) {
    corner_ = size;
    update();
}

void RectangleShape::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal inset = borderWidth_ / 2.0;
    const QRectF shape = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    g.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
    g.setBrush(fill_);
    g.drawRoundedRect(shape, std::min<qreal>(corner_.width() / 2.0, shape.width() / 2),
                      std::min<qreal>(corner_.height() / 2.0, shape.height() / 2));
}

}  // namespace kit
