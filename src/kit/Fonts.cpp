#include "kit/Fonts.h"

#include <QFontMetrics>
#include <QLabel>

namespace kit {

QFont systemFont(int points, bool bold) {
    QFont font;
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

}  // namespace kit

namespace kit {

void shrinkFontToFit(QLabel* label, int minimumPixels) {
    QFont font = label->font();
    while (font.pixelSize() > minimumPixels &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->contentsRect().width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label->setFont(font);
}

}  // namespace kit
