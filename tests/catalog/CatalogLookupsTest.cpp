#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "CatalogDocuments.h"
#include "seams/Seams.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/CatalogLookups.h"
#include "support/FixtureCatalog.h"

using namespace InfoWindowMethods;

namespace {

using OpenedWindow = std::tuple<QString, QString, qint64>;

// A catalog and search index in memory, handed to the application services.
class CatalogLookupsTest : public testing::Test {
  protected:
    void SetUp() override {
        VXLoadAllCategories();
        catalog_ = test::emptyDocument("CoreCollection.data");
        search_ = test::emptyDocument("mdcache.data");
        AppServices& app = appServices();
        app.database = catalog_.get();
        app.search = search_.get();
        seams::registry().OpenInfoWindow = [this](const QString& title, const QString& category,
                                                  qint64 index) {
            opened_.emplace_back(title, category, index);
        };
    }

    void TearDown() override {
        AppServices& app = appServices();
        app.database = nullptr;
        app.search = nullptr;
        seams::registry().OpenInfoWindow = nullptr;
    }

    void indexEntry(const QString& uuid, const QString& name, const QString& icon) {
        plistDict* entry = search_->root()->child("Index")->child(uuid);
        entry->SetString("ModelName", name);
        entry->SetString("AppleFileIcon", icon);
    }

    std::unique_ptr<plist> catalog_;
    std::unique_ptr<plist> search_;
    std::vector<OpenedWindow> opened_;
};

TEST_F(CatalogLookupsTest, OpenModelByTypeOpensTheFirstMatchInGlobalOrder) {
    test::addModel(*catalog_, "iMacs", {{"ModelName", "Twin"}, {"UUID", "U-IMAC"}});
    test::addModel(*catalog_, "AppleTVs", {{"ModelName", "Other"}, {"UUID", "U-TV0"}});
    test::addModel(*catalog_, "AppleTVs", {{"ModelName", "Twin"}, {"UUID", "U-TV1"}});
    test::addModel(*catalog_, "AppleTVs", {{"ModelName", "twin"}, {"UUID", "U-TV2"}});

    OpenModelByType("ModelName", "TWIN");

    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], OpenedWindow("Twin", "AppleTVs", 1));
}

TEST_F(CatalogLookupsTest, OpenModelByTypeMatchesTheUUIDIgnoringCase) {
    test::addModel(*catalog_, "MacOSX", {{"ModelName", "macOS 15"}, {"UUID", "AB-CD"}});

    OpenModelByType("uuid", "ab-cd");

    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], OpenedWindow("macOS 15", "MacOSX", 0));
}

TEST_F(CatalogLookupsTest, OpenModelByTypeOpensNothingForAnEmptyOrUnknownValue) {
    test::addModel(*catalog_, "iMacs", {{"ModelName", "No UUID"}});

    OpenModelByType("UUID", "");
    OpenModelByType("UUID", "nobody");
    appServices().database = nullptr;
    OpenModelByType("ModelName", "No UUID");

    EXPECT_TRUE(opened_.empty());
}

TEST_F(CatalogLookupsTest, IndexValuesComeFromTheSearchIndexWithTheirDefaults) {
    indexEntry("U-1", "iMac G3", "imac-g3.png");
    indexEntry("U-2", "", "");

    EXPECT_EQ(GetModelIndexValue("ModelName", "U-1"), "iMac G3");
    EXPECT_EQ(GetModelIndexValue("modelname", "u-1"), "iMac G3");
    EXPECT_EQ(GetModelIndexValue("AppleFileIcon", "U-1"), "imac-g3.png");
    EXPECT_EQ(GetModelIndexValue("ModelName", "U-2"), "Unknown");
    EXPECT_EQ(GetModelIndexValue("AppleFileIcon", "U-2"), "new_device.png");
    EXPECT_EQ(GetModelIndexValue("ModelName", "missing"), "Unknown");
    EXPECT_EQ(GetModelIndexValue("AppleFileIcon", "missing"), "new_device.png");
    EXPECT_EQ(GetModelIndexValue("Description", "U-1"), "");
}

TEST(MachIDListsIdentifier, MatchesOnlyWholeIdentifiers) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"iMac14,1, iMac14,2", "iMac14,2", true},
        {"iMac14,1,iMac14,2", "iMac14,2", true},
        {"PowerMac3,1 / PowerMac3,3", "powermac3,3", true},
        {"AAPL,PowerBook1998", "AAPL,PowerBook1998", true},
        {"iMac14,1", "Mac14,1", false},
        {"Mac14,12", "Mac14,1", false},
        {"Mac14,1", "Mac14", false},
        {"Mac14,1", "14,1", false},
        {"Mac14,1", "", false},
        {"", "", false},
    };
    for (const auto& [machID, identifier, expected] : cases) {
        EXPECT_EQ(MachIDListsIdentifier(machID, identifier), expected)
            << machID << " / " << identifier;
    }
}

TEST_F(CatalogLookupsTest, ThisMacLookupSearchesTheMacFamilyInOrder) {
    test::addModel(*catalog_, "MacBookPros", {{"MachID", "Mac14,5"}, {"UUID", "U-MBP"}});
    test::addModel(*catalog_, "iMacs", {{"MachID", "iMac21,1, Mac14,5"}, {"UUID", "U-IMAC"}});
    test::addModel(*catalog_, "Phones", {{"MachID", "iPhone1,1"}, {"UUID", "U-PHONE"}});
    test::addModel(*catalog_, "Macminis", {{"MachID", "iMac14,1"}, {"UUID", "U-MINI"}});

    EXPECT_EQ(ImWAddByThisMac("Mac14,5"), "U-IMAC");
    EXPECT_EQ(ImWAddByThisMac("iPhone1,1"), "");
    EXPECT_EQ(ImWAddByThisMac("Mac14,1"), "");
    EXPECT_EQ(ImWAddByThisMac(""), "");
}

TEST(GetMachineID, StoresThisComputersModelIdentifier) {
    qputenv("VELLOTRIX_MODEL_IDENTIFIER", "MacBookPro18,3");
    GetMachineID();
    EXPECT_EQ(appServices().RunningOnThisMac, "MacBookPro18,3");
}

TEST(CatalogLookupsOnTheFixture, FindModelsByUUIDNameAndIdentifier) {
    const test::FixtureCatalog fixture;
    std::vector<OpenedWindow> opened;
    seams::registry().OpenInfoWindow = [&](const QString& title, const QString& category,
                                           qint64 index) {
        opened.emplace_back(title, category, index);
    };

    OpenModelByType("UUID", "6a1f3c20-4b7e-4d2a-9c11-0e5f7a8b9c02");
    seams::registry().OpenInfoWindow = nullptr;

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], OpenedWindow("iMac (Fixture, 24-inch, 2023)", "iMacs", 1));
    EXPECT_EQ(GetModelIndexValue("ModelName", "6A1F3C20-4B7E-4D2A-9C11-0E5F7A8B9C03"),
              "MacBook Pro (Fixture, 14-inch, 2021)");
    EXPECT_EQ(ImWAddByThisMac("iMac13,2"), "6A1F3C20-4B7E-4D2A-9C11-0E5F7A8B9C01");
}

}  // namespace
