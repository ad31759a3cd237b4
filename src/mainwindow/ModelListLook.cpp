#include "mainwindow/ModelListLook.h"

#include "store/plistText.h"

namespace ModelListLook {

IconSize iconSize(const QString& preference) {
    if (plistText::EqualsIgnoringCase(preference, QStringLiteral("Large"))) {
        return IconSize::Large;
    }
    if (plistText::EqualsIgnoringCase(preference, QStringLiteral("Small"))) {
        return IconSize::Small;
    }
    return IconSize::Other;
}

RowLayout rowLayout(bool myModels, IconSize size) {
    if (size == IconSize::Small) {
        return {22, 20};
    }
    return {myModels ? 50 : 56, 50};
}

std::optional<QRect> iconRect(bool myModels, IconSize size) {
    switch (size) {
        case IconSize::Small:
            return QRect(0, 3, 16, 16);
        case IconSize::Large:
            return myModels ? QRect(0, 5, 40, 40) : QRect(0, 8, 40, 40);
        case IconSize::Other:
            break;
    }
    return std::nullopt;
}

QRectF labelDotRect(QSize cell) {
    const int left = cell.width() - 20;
    const double top = (cell.height() - kLabelSize) / 2.0;
    return QRectF(left, top, kLabelSize, kLabelSize);
}

TextColors textColors(bool selected, bool dark, bool activeWindow, const QColor& primary,
                      const QColor& secondary) {
    const QColor white(255, 255, 255);
    if (!selected) {
        return {dark ? white : primary, secondary};
    }
    if (dark || activeWindow) {
        return {white, QColor(235, 235, 245)};
    }
    return {QColor(0, 0, 0), secondary};
}

QPoint secondLinePosition(QPoint text, int line) {
    return QPoint(text.x(), text.y() + 10 + 15 * line);
}

}  // namespace ModelListLook
