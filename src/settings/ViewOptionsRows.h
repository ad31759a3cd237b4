#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace settings {

// A sidebar group's icon and its categories, display name and category key, in order.
struct CategoryGroup {
    const char* name;
    const char* icon;
    std::vector<std::pair<const char*, const char*>> rows;
};

// The group of that display name (letter case ignored); nullptr for none.
const CategoryGroup* FindCategoryGroup(const QString& name);

}  // namespace settings
