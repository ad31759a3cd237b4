#include "smartcategories/RowIcon.h"

#include "shell/SidebarIcons.h"

namespace smartcategories {

QPixmap RowIcon(const QString& tag, bool doubleDensity) {
    return InfoWindowMethods::SidebarIcons(tag, doubleDensity);
}

}  // namespace smartcategories
