#pragma once

#include <QPixmap>
#include <QString>

namespace smartcategories {

// The sidebar picture a row's tag names; null for none.
QPixmap RowIcon(const QString& tag, bool doubleDensity);

}  // namespace smartcategories
