#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace InfoWindowMethods {

enum class SidebarGroup { Desktops, Notebooks, Devices, Peripherals, Servers, Software };

// One of the catalog's fixed categories: its key under the catalog root, the text of its
// sidebar row, where that row stands, and whether the category holds hardware.
struct CatalogCategory {
    const char* key;
    const char* displayName;
    SidebarGroup group;
    int position;
    bool hardware;
};

inline constexpr std::size_t kCategoryCount = 50;

// The categories in the catalog's fixed order; every walk over all categories follows it.
const std::array<CatalogCategory, kCategoryCount>& CatalogCategories();

// The category whose key equals `key` ignoring case, or null.
const CatalogCategory* FindCatalogCategory(const QString& key);

// The sidebar text of a category key, "" for an unknown key.
QString CategoryDisplayName(const QString& key);

// The Mac categories searched for a computer model identifier, in search order.
const QStringList& MacFamilyCategories();

// Filled by VXLoadAllCategories at start-up, read-only afterwards.
extern QStringList VXGlobalCategoryList;
extern QStringList VXHardwareCategoryList;

void VXLoadAllCategories();

// The category key whose display name equals `name` ignoring case, "" when none does.
QString IWReturnCategoryShortName(const QString& name);

}  // namespace InfoWindowMethods
