#include "shell/NamedColors.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <optional>

#include "shell/SystemColors.h"

namespace shell {
namespace {

struct AppearancePair {
    QRgb light;
    QRgb dark;
};

// The system accent colours in the light and the dark appearance.
const QHash<QString, AppearancePair>& accentColors() {
    static const QHash<QString, AppearancePair> colors = {
        {QStringLiteral("systembluecolor"), {qRgb(0, 122, 255), qRgb(10, 132, 255)}},
        {QStringLiteral("systemredcolor"), {qRgb(255, 59, 48), qRgb(255, 69, 58)}},
        {QStringLiteral("systemorangecolor"), {qRgb(255, 149, 0), qRgb(255, 159, 10)}},
        {QStringLiteral("systemyellowcolor"), {qRgb(255, 204, 0), qRgb(255, 214, 10)}},
        {QStringLiteral("systemgreencolor"), {qRgb(40, 205, 65), qRgb(50, 215, 75)}},
        {QStringLiteral("systemtealcolor"), {qRgb(89, 173, 196), qRgb(106, 196, 220)}},
        {QStringLiteral("systemindigocolor"), {qRgb(88, 86, 214), qRgb(94, 92, 230)}},
        {QStringLiteral("systempurplecolor"), {qRgb(175, 82, 222), qRgb(191, 90, 242)}},
        {QStringLiteral("systempinkcolor"), {qRgb(255, 45, 85), qRgb(255, 55, 95)}},
        {QStringLiteral("systembrowncolor"), {qRgb(162, 132, 94), qRgb(172, 142, 104)}},
        {QStringLiteral("systemgraycolor"), {qRgb(142, 142, 147), qRgb(152, 152, 157)}},
    };
    return colors;
}

// Colours that are the same in every appearance.
const QHash<QString, QRgb>& fixedColors() {
    static const QHash<QString, QRgb> colors = {
        {QStringLiteral("blackcolor"), qRgb(0, 0, 0)},
        {QStringLiteral("whitecolor"), qRgb(255, 255, 255)},
        {QStringLiteral("redcolor"), qRgb(255, 0, 0)},
        {QStringLiteral("greencolor"), qRgb(0, 255, 0)},
        {QStringLiteral("bluecolor"), qRgb(0, 0, 255)},
        {QStringLiteral("orangecolor"), qRgb(255, 128, 0)},
        {QStringLiteral("yellowcolor"), qRgb(255, 255, 0)},
        {QStringLiteral("graycolor"), qRgb(128, 128, 128)},
    };
    return colors;
}

std::optional<QColor> paletteColor(const QString& key) {
    const SystemColors system = systemColors();
    const QPalette palette = QGuiApplication::palette();
    if (key == QLatin1String("labelcolor")) {
        return system.label;
    }
    if (key == QLatin1String("secondarylabelcolor")) {
        return system.secondaryLabel;
    }
    if (key == QLatin1String("quaternarylabelcolor")) {
        return system.quaternaryLabel;
    }
    if (key == QLatin1String("separatorcolor")) {
        return system.separator;
    }
    if (key == QLatin1String("controlaccentcolor")) {
        return system.controlAccent;
    }
    if (key == QLatin1String("textcolor")) {
        return palette.color(QPalette::Text);
    }
    if (key == QLatin1String("windowbackgroundcolor")) {
        return palette.color(QPalette::Window);
    }
    return std::nullopt;
}

}  // namespace

QColor namedSystemColor(const QString& name) {
    const QString key = name.toCaseFolded();
    if (const auto accent = accentColors().find(key); accent != accentColors().end()) {
        return QColor(isDarkAppearance() ? accent->dark : accent->light);
    }
    if (const auto fixed = fixedColors().find(key); fixed != fixedColors().end()) {
        return QColor(*fixed);
    }
    return paletteColor(key).value_or(QColor(Qt::black));
}

}  // namespace shell
