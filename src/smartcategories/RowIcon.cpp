#include "smartcategories/RowIcon.h"

#include "store/SidebarIcons.h"

namespace smartcategories {

QPixmap RowIcon(const QString& tag, bool doubleDensity) {
    return InfoWindowMethods::SidebarIcons(tag, doubleDensity);
}

}  // namespace smartcategories
