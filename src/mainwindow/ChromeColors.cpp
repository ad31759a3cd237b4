#include "mainwindow/ChromeColors.h"

namespace mainwindow {

bool isDarkAppearance(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QColor borderColor(const QPalette& palette) {
    return isDarkAppearance(palette) ? QColor(46, 46, 46) : QColor(194, 194, 194);
}

}  // namespace mainwindow
