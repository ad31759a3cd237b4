#include "kit/ProgressWheel.h"

#include <QPainter>
#include <algorithm>

namespace kit {

ProgressWheel::ProgressWheel(QWidget* parent) : QWidget(parent) {
    turn_.setInterval(80);
    connect(&turn_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % spokes;
        update();
    });
}

void ProgressWheel::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal radius = std::min(width(), height()) / 2.0;
    g.translate(width() / 2.0, height() / 2.0);
    QColor color = palette().color(QPalette::WindowText);
    QPen pen;
    pen.setWidthF(std::max(1.5, radius / 5));
    pen.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < spokes; ++i) {
        // The spoke at the current step is darkest; the others fade behind it.
        const int age = (step_ - i + spokes) % spokes;
        color.setAlphaF(1.0 - age / qreal(spokes));
        pen.setColor(color);
        g.setPen(pen);
        g.save();
        g.rotate(360.0 * i / spokes);
        g.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
        g.restore();
    }
}

void ProgressWheel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn_.start();
}

void ProgressWheel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    turn_.stop();
}

}  // namespace kit
