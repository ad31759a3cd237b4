#include "shell/NamedColors.h"

#include <array>

#include "shell/SystemColors.h"

namespace shell {
namespace {

struct NamedColorPair {
    const char* name;
    QColor light;
    QColor dark;
};

QColor translucent(int gray, int alpha) {
    return QColor(gray, gray, gray, alpha);
}

const std::array<NamedColorPair, 18>& namedColors() {
    static const std::array<NamedColorPair, 18> table{{
        {"systemBlueColor", QColor(0, 122, 255), QColor(10, 132, 255)},
        {"systemRedColor", QColor(255, 59, 48), QColor(255, 69, 58)},
        {"systemOrangeColor", QColor(255, 149, 0), QColor(255, 159, 10)},
        {"systemYellowColor", QColor(255, 204, 0), QColor(255, 214, 10)},
        {"systemGreenColor", QColor(40, 205, 65), QColor(50, 215, 75)},
        {"systemTealColor", QColor(48, 176, 199), QColor(64, 200, 224)},
        {"systemIndigoColor", QColor(88, 86, 214), QColor(94, 92, 230)},
        {"systemPurpleColor", QColor(175, 82, 222), QColor(191, 90, 242)},
        {"systemPinkColor", QColor(255, 45, 85), QColor(255, 55, 95)},
        {"systemBrownColor", QColor(162, 132, 94), QColor(172, 142, 104)},
        {"systemGrayColor", QColor(142, 142, 147), QColor(152, 152, 157)},
        {"labelColor", translucent(0, 217), translucent(255, 217)},
        {"secondaryLabelColor", translucent(0, 128), translucent(255, 140)},
        {"quaternaryLabelColor", translucent(0, 26), translucent(255, 26)},
        {"separatorColor", translucent(0, 26), translucent(255, 26)},
        {"textColor", QColor(0, 0, 0), QColor(255, 255, 255)},
        {"windowBackgroundColor", QColor(236, 236, 236), QColor(50, 50, 50)},
        {"whiteColor", QColor(255, 255, 255), QColor(255, 255, 255)},
    }};
    return table;
}

}  // namespace

QColor namedColor(const QString& name, bool dark) {
    for (const NamedColorPair& entry : namedColors()) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            return dark ? entry.dark : entry.light;
        }
    }
    return {};
}

QColor namedColor(const QString& name) {
    return namedColor(name, isDarkAppearance());
}

}  // namespace shell
