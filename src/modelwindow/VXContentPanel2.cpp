#include "modelwindow/VXContentPanel2.h"

#include <QPainter>

#include "platform/SystemInfo.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/InterfaceMethods.h"
#include "shell/SystemColors.h"

VXContentPanel2::VXContentPanel2(QWidget* parent) : QWidget(parent) {}

void VXContentPanel2::setCorner(int width, int height) {
    cornerWidth_ = width;
    cornerHeight_ = height;
}

void VXContentPanel2::setBorderColor(const QColor& color) {
    borderColor_ = color;
    update();
}

void VXContentPanel2::setFillColor(const QColor& color) {
    fillColor_ = color;
    update();
}

void VXContentPanel2::AppearanceMode() {
    if (shell::isDarkAppearance()) {
        setFillColor(InfoWindowMethods::FillColorDark);
        setBorderColor(InfoWindowMethods::BorderDark);
        return;
    }
    setBorderColor(InfoWindowMethods::BorderLight);
    setFillColor(platform::SystemInfo::osVersionAtLeast(26) ? InterfaceMethods::RowColorOdd
                                                            : QColor(Qt::white));
}

void VXContentPanel2::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal inset = borderThickness_ / 2.0;
    const QRectF frame = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    g.setPen(borderThickness_ > 0 ? QPen(borderColor_, borderThickness_) : QPen(Qt::NoPen));
    g.setBrush(fillColor_);
    g.drawRoundedRect(frame, cornerWidth_ / 2.0, cornerHeight_ / 2.0);
}
