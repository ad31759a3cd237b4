#include "shell/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace shell {
namespace {

std::function<SystemColors()>& colorSource() {
    static std::function<SystemColors()> source;
    return source;
}

QColor withOpacity(QColor color, qreal opacity) {
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

SystemColors paletteColors() {
    const QPalette palette = QGuiApplication::palette();
    SystemColors colors;
    colors.alternatingContentBackgroundColors =
        QList<QColor>{palette.color(QPalette::Base), palette.color(QPalette::AlternateBase)};
    colors.label = palette.color(QPalette::WindowText);
    colors.secondaryLabel = palette.color(QPalette::PlaceholderText);
    colors.quaternaryLabel = withOpacity(colors.label, 0.1);
    colors.separator = withOpacity(colors.label, 0.1);
    colors.controlAccent = palette.color(QPalette::Highlight);
    return colors;
}

}  // namespace

SystemColors systemColors() {
    return colorSource() ? colorSource()() : paletteColors();
}

void setSystemColorSourceForTesting(std::function<SystemColors()> source) {
    colorSource() = std::move(source);
}

bool isDarkAppearance() {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::WindowText).lightness() >
           palette.color(QPalette::Window).lightness();
}

}  // namespace shell
