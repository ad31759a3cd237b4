#pragma once

#include <QString>

class plistDict;

namespace smartcategories {

// The SmartCategories array of the annotations document, made when missing; nullptr
// while no annotations document is open.
plistDict* SmartCategoriesArray();

// The position of the first entry with that UUID (letter case ignored); -1 for none.
qint64 FindSmartCategory(plistDict& entries, const QString& uuid);

// Makes the sidebar's Smart Categories group, when open, list the stored entries again,
// keeping the selected row number.
void RefreshSidebarSmartCategories();

}  // namespace smartcategories
