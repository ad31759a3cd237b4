#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "store/CatalogCategories.h"

using namespace InfoWindowMethods;

namespace {

TEST(CatalogCategories, LoadingTwiceLeavesFiftyKeysAndFortyHardwareKeysInOrder) {
    VXLoadAllCategories();
    VXLoadAllCategories();

    ASSERT_EQ(VXGlobalCategoryList.size(), 50);
    ASSERT_EQ(VXHardwareCategoryList.size(), 40);
    EXPECT_EQ(VXGlobalCategoryList.first(), "AppleTVs");
    EXPECT_EQ(VXGlobalCategoryList.at(30), "MiceAndKeyboards");
    EXPECT_EQ(VXGlobalCategoryList.last(), "WiFiBaseStations");
    EXPECT_FALSE(VXHardwareCategoryList.contains("iOS"));
    EXPECT_EQ(VXHardwareCategoryList.indexOf("iPads") + 1,
              VXHardwareCategoryList.indexOf("iPadAirs"));
}

TEST(CatalogCategories, SidebarGroupsHoldTheirCategoriesAndOnlySoftwareIsNotHardware) {
    QMap<SidebarGroup, QSet<int>> positions;
    for (const CatalogCategory& category : CatalogCategories()) {
        EXPECT_EQ(category.hardware, category.group != SidebarGroup::Software) << category.key;
        positions[category.group].insert(category.position);
    }
    const QMap<SidebarGroup, int> sizes{
        {SidebarGroup::Desktops, 10}, {SidebarGroup::Notebooks, 7},
        {SidebarGroup::Devices, 9},   {SidebarGroup::Peripherals, 12},
        {SidebarGroup::Servers, 2},   {SidebarGroup::Software, 10}};
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        const QSet<int>& taken = positions.value(it.key());
        EXPECT_EQ(taken.size(), it.value());
        for (int position = 1; position <= it.value(); ++position) {
            EXPECT_TRUE(taken.contains(position));
        }
    }
}

TEST(CatalogCategories, DisplayNamesMapToTheirKeysIgnoringCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"Accessories", "MiceAndKeyboards"},
        {"Modems", "Telecom"},
        {"Audio", "Speakers"},
        {"macOS", "MacOSX"},
        {"Classic Mac OS", "MacOS"},
        {"Apple Vision", "VisionPro"},
        {"iphone", "Phones"},
        {"WORKGROUP/MAC SERVER", "Servers"},
        {"iPad Air ", ""},
        {"", ""},
        {"iMacs", ""},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(IWReturnCategoryShortName(name), key) << name;
    }
}

TEST(CatalogCategories, EveryKeyRoundTripsThroughItsDisplayName) {
    for (const CatalogCategory& category : CatalogCategories()) {
        EXPECT_EQ(IWReturnCategoryShortName(CategoryDisplayName(category.key)), category.key);
    }
    EXPECT_EQ(FindCatalogCategory("MiceandKeyboards"), FindCatalogCategory("MiceAndKeyboards"));
    EXPECT_EQ(CategoryDisplayName("MICEANDKEYBOARDS"), "Accessories");
    EXPECT_EQ(CategoryDisplayName("Toasters"), "");
}

TEST(CatalogCategories, MacFamilyIsTheSixteenMacCategoriesInSearchOrder) {
    const QStringList& family = MacFamilyCategories();
    ASSERT_EQ(family.size(), 16);
    EXPECT_EQ(family.first(), "eMacs");
    EXPECT_LT(family.indexOf("iMacs"), family.indexOf("MacBookPros"));
    for (const QString& key : family) {
        EXPECT_NE(FindCatalogCategory(key), nullptr) << key.toStdString();
    }
}

}  // namespace
