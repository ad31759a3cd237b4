#include "kit/Fonts.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace kit {

namespace {

constexpr int kSmallestReadablePixels = 9;

}  // namespace

QFont pixelFont(int pixels, bool bold) {
    QFont font;
    setPixelSize(font, pixels);
    font.setBold(bold);
    return font;
}

void setPixelSize(QFont& font, int pixels) {
    font.setPixelSize(std::max(1, pixels));
}

void setPixelSize(QWidget& widget, int pixels) {
    QFont font = widget.font();
    setPixelSize(font, pixels);
    widget.setFont(font);
}

bool wrappedTextFits(const QFont& font, const QString& text, const QSize& box) {
    const QRect room(0, 0, box.width(), std::numeric_limits<int>::max() / 2);
    const QRect needed =
        QFontMetrics(font).boundingRect(room, Qt::TextWordWrap | Qt::AlignHCenter, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

int fittingPixelSize(QFont font, const QString& text, const QSize& box, int largest) {
    for (int pixels = largest; pixels > kSmallestReadablePixels; --pixels) {
        setPixelSize(font, pixels);
        if (wrappedTextFits(font, text, box)) {
            return pixels;
        }
    }
    return kSmallestReadablePixels;
}

}  // namespace kit
