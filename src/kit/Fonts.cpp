#include "kit/Fonts.h"

namespace kit {

QFont systemFont(int points, bool bold) {
    QFont font;
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

}  // namespace kit
