#include "shell/InfoWindowAppearance.h"
#include "shell/InterfaceMethods.h"
#include "shell/SystemColors.h"
#include "store/plistText.h"

namespace InterfaceMethods {
namespace {

struct LabelColors {
    int label;
    QColor border;
    QColor fill;
};

const LabelColors labelColors[] = {
    {1, QColor(160, 160, 160), QColor(127, 127, 127)},
    {3, QColor(251, 34, 37), QColor(254, 78, 75)},
    {4, QColor(253, 130, 10), QColor(254, 154, 61)},
    {5, QColor(252, 196, 26), QColor(255, 208, 88)},
    {6, QColor(42, 199, 50), QColor(87, 211, 88)},
    {7, QColor(45, 162, 255), QColor(103, 187, 255)},
    {8, QColor(157, 50, 214), QColor(177, 89, 233)},
};

void setRowColors(const shell::SystemColors& colors, bool dark) {
    if (!colors.alternatingContentBackgroundColors) {
        RowColorEven = dark ? QColor(30, 30, 30) : QColor(255, 255, 255);
        RowColorOdd = dark ? QColor(41, 41, 41) : QColor(245, 245, 245);
        return;
    }
    const QList<QColor>& alternating = *colors.alternatingContentBackgroundColors;
    if (alternating.size() == 2) {
        RowColorEven = alternating[0];
        RowColorOdd = alternating[1];
    }
}

}  // namespace

void AppearanceRowColors() {
    const shell::SystemColors colors = shell::systemColors();
    const bool dark = shell::isDarkAppearance();
    InfoWindowMethods::BorderLight = colors.separator;
    InfoWindowMethods::BorderDark = colors.separator;
    InfoWindowMethods::FillColorDark = colors.quaternaryLabel;
    BorderControlDark = QColor(46, 46, 46);
    BorderControlLight = QColor(194, 194, 194);
    MWSelectionColor = colors.controlAccent;
    MWSecondaryTextColor = colors.secondaryLabel;
    MWPrimaryTextColor = colors.label;
    PerformanceCapacityBorder = dark ? QColor(57, 52, 50) : QColor(200, 199, 196);
    PerformanceCapacityFill = dark ? QColor(57, 52, 50) : QColor(210, 208, 205);
    setRowColors(colors, dark);
}

QColor ApplyMWLabels(int label, const QString& part) {
    for (const LabelColors& colors : labelColors) {
        if (colors.label != label) {
            continue;
        }
        if (plistText::EqualsIgnoringCase(part, QStringLiteral("Border"))) {
            return colors.border;
        }
        if (plistText::EqualsIgnoringCase(part, QStringLiteral("Fill"))) {
            return colors.fill;
        }
        break;
    }
    return QColor(0, 0, 0);
}

// The web engine knows no colour mixing: pages tint with rgba(var(--accent-rgb), alpha).
QString AccentColorScript() {
    const QColor accent = shell::systemColors().controlAccent;
    const QString digits =
        QString::asprintf("%02X%02X%02X", accent.red(), accent.green(), accent.blue());
    return QStringLiteral("document.documentElement.style.setProperty('--accent-base', '#") +
           digits +
           QStringLiteral("'); document.documentElement.style.setProperty('--accent-rgb', '") +
           AccentColorParts(accent) + QStringLiteral("');");
}

QString AccentColorParts(const QColor& accent) {
    return QStringLiteral("%1, %2, %3").arg(accent.red()).arg(accent.green()).arg(accent.blue());
}

}  // namespace InterfaceMethods
