// The My Models lists chosen by state and device group: Recents, Archive, the warranty
// lists and the Categories group.
#include <gtest/gtest.h>

#include <QSet>
#include <optional>
#include <tuple>

#include "MyModelsFixture.h"
#include "mainwindow/DeviceGroups.h"
#include "mainwindow/WarrantyCoverage.h"
#include "mymodels/SQLDateTime.h"
#include "store/CatalogCategories.h"

namespace {

using test::MyModelsFixture;

class MyModelsListsTest : public MyModelsFixture {
  protected:
    QString savedAgo(qint64 seconds) const {
        return mymodels::SQLDateTimeText(kNow.addSecs(-seconds));
    }
};

TEST_F(MyModelsListsTest, RecentsHoldTheLastThirtyDaysAndArchiveTheArchived) {
    load("Recents");
    EXPECT_EQ(list().rowCount(), 0);
    load("Archive");
    EXPECT_EQ(list().rowCount(), 0);

    addEntry({{"Description", "just in"}, {"LastUpdated", savedAgo(2'591'999)}});
    addEntry({{"Description", "just out"}, {"LastUpdated", savedAgo(2'592'000)}});
    addEntry({{"Description", "future"}, {"LastUpdated", savedAgo(-3 * 86'400)}});
    addEntry({{"Description", "empty"}, {"LastUpdated", ""}});
    addEntry({{"Description", "garbage"}, {"LastUpdated", "last tuesday"}});
    addEntry({{"Description", "never saved"}});
    addEntry({{"Description", "sold"}, {"LastUpdated", savedAgo(60)}, {"IsArchived", true}});
    addEntry({{"Description", "date only"}, {"LastUpdated", "2026-03-10"}});

    load("Recents");
    EXPECT_EQ(staged(), (QStringList{"just in", "future", "date only"}));
    EXPECT_EQ(list().rowCount(), 3);
    EXPECT_TRUE(entry(5)->Exists("LastUpdated"));
    EXPECT_EQ(entry(5)->GetString("LastUpdated"), "");
    EXPECT_TRUE(entry(0)->Exists("IsArchived"));
    EXPECT_FALSE(entry(0)->GetBoolean("IsArchived", true));

    load("Archive");
    EXPECT_EQ(staged(), QStringList{"sold"});
}

TEST(WarrantyCoverage, DecisionTableAtItsEdges) {
    using WarrantyCoverage::Kind;
    const QDateTime now(QDate(2026, 3, 16), QTime(10, 0));
    struct Case {
        const char* name;
        std::optional<qint64> endAfterNow;
        bool recurring;
        bool in, leaving, out;
    };
    const Case cases[] = {
        {"ends now", 0, false, false, false, false},
        {"ends now, recurring", 0, true, true, false, false},
        {"30 days ahead", 2'592'000, false, true, false, false},
        {"a second nearer", 2'591'999, false, true, true, false},
        {"a second nearer, recurring", 2'591'999, true, true, false, false},
        {"ended a second ago", -1, false, false, false, true},
        {"ended a year ago, recurring", -365 * 86'400, true, true, false, false},
        {"no date, recurring", std::nullopt, true, true, false, false},
        {"no date", std::nullopt, false, false, false, false},
    };
    for (const Case& c : cases) {
        const std::optional<QDateTime> end =
            c.endAfterNow ? std::optional(now.addSecs(*c.endAfterNow)) : std::nullopt;
        const auto recurring = [&c] { return c.recurring; };
        EXPECT_EQ(WarrantyCoverage::Listed(Kind::In, end, now, recurring), c.in) << c.name;
        EXPECT_EQ(WarrantyCoverage::Listed(Kind::Leaving, end, now, recurring), c.leaving)
            << c.name;
        EXPECT_EQ(WarrantyCoverage::Listed(Kind::Out, end, now, recurring), c.out) << c.name;
        EXPECT_FALSE(WarrantyCoverage::Listed(Kind::None, end, now, recurring)) << c.name;
    }

    int asked = 0;
    const auto counted = [&asked] { return ++asked, false; };
    WarrantyCoverage::Listed(Kind::In, now.addDays(400), now, counted);
    WarrantyCoverage::Listed(Kind::Leaving, now.addDays(400), now, counted);
    WarrantyCoverage::Listed(Kind::Out, now.addDays(400), now, counted);
    EXPECT_EQ(asked, 0);
}

TEST(WarrantyCoverage, AnEndDateCoversItsWholeDayAndListNamesIgnoreCase) {
    EXPECT_EQ(WarrantyCoverage::CoverageEnd("3/15/2026"), QDate(2026, 3, 16).startOfDay());
    EXPECT_EQ(WarrantyCoverage::CoverageEnd("2026-03-15"), QDate(2026, 3, 16).startOfDay());
    EXPECT_FALSE(WarrantyCoverage::CoverageEnd("").has_value());
    EXPECT_FALSE(WarrantyCoverage::CoverageEnd("next spring").has_value());
    EXPECT_EQ(WarrantyCoverage::KindNamed("in"), WarrantyCoverage::Kind::In);
    EXPECT_EQ(WarrantyCoverage::KindNamed("LEAVING"), WarrantyCoverage::Kind::Leaving);
    EXPECT_EQ(WarrantyCoverage::KindNamed("Out"), WarrantyCoverage::Kind::Out);
    EXPECT_EQ(WarrantyCoverage::KindNamed("Outside"), WarrantyCoverage::Kind::None);
}

TEST_F(MyModelsListsTest, WarrantyListsFollowEachEntrysCoverage) {
    indexModel("M-IMAC", "iMac G3", "iMacs");
    const auto covered = [&](const char* name, const char* end) {
        return addEntry({{"Description", name}, {"CoverageEndDate", end}, {"ModelUUID", "M-IMAC"}});
    };
    covered("lapsed", "3/1/2026");
    covered("renewing", "3/1/2025")->SetBoolean("CoverageIsRecurring", true);
    covered("ending", "3/31/2026");
    covered("last day", "3/16/2026");
    covered("two-digit year", "3/20/26");
    covered("iso", "2027-01-01");
    addEntry({{"Description", "undated"}, {"ModelUUID", "M-IMAC"}});
    covered("archived", "3/16/2027")->SetBoolean("IsArchived", true);
    addEntry({{"Description", "no model"}, {"CoverageEndDate", "3/16/2027"}});

    load("In Warranty");
    EXPECT_EQ(staged(),
              (QStringList{"renewing", "ending", "last day", "two-digit year", "iso", "no model"}));
    EXPECT_TRUE(entry(6)->Exists("CoverageIsRecurring"));
    EXPECT_FALSE(entry(6)->GetBoolean("CoverageIsRecurring", true));
    EXPECT_EQ(window->mdlist->cell(5, 2), "Unknown");

    load("Leaving Warranty");
    EXPECT_EQ(staged(), (QStringList{"ending", "last day", "two-digit year"}));
    load("Out Of Warranty");
    EXPECT_EQ(staged(), QStringList{"lapsed"});
}

TEST(DeviceGroups, EveryHardwareCategoryIsInExactlyOneGroup) {
    InfoWindowMethods::VXLoadAllCategories();
    QStringList grouped;
    for (const char* group : {"Apple", "Apple TV", "Apple Vision", "Apple Watch", "Displays", "Mac",
                              "iPad", "iPhone", "iPod", "Newton", "Accessories + Peripherals"}) {
        grouped << mainwindow::DeviceGroupKeys(group);
    }
    const QStringList& hardware = InfoWindowMethods::VXHardwareCategoryList;
    EXPECT_EQ(grouped.size(), hardware.size());
    EXPECT_EQ(QSet<QString>(grouped.begin(), grouped.end()),
              QSet<QString>(hardware.begin(), hardware.end()));
    EXPECT_EQ(mainwindow::DeviceGroupKeys("IPAD"), mainwindow::DeviceGroupKeys("iPad"));
    EXPECT_TRUE(mainwindow::DeviceGroupKeys("Categories").isEmpty());
}

TEST_F(MyModelsListsTest, DeviceGroupsListByCategoryKeyThenCollectionOrder) {
    indexModel("M-PB", "PowerBook 100", "PowerBooks");
    indexModel("M-IMAC", "iMac G3", "iMacs");
    indexModel("M-SE", "Macintosh SE", "ClassicMacs");
    indexModel("M-OS", "Mac OS 9", "MacOS");
    indexModel("M-IPAD", "iPad", "iPads");
    addEntry({{"Description", "PowerBook"}, {"ModelUUID", "M-PB"}});
    addEntry({{"Description", "iMac"}, {"ModelUUID", "M-IMAC"}});
    addEntry({{"Description", "SE"}, {"ModelUUID", "M-SE"}});
    addEntry({{"Description", "system"}, {"ModelUUID", "M-OS"}});
    addEntry({{"Description", "unknown"}, {"ModelUUID", "M-NONE"}});
    addEntry({{"Description", "no model"}, {"ModelUUID", "9D04FDF5-2476-46DD-9F3A-240784EF482A"}});
    addEntry({{"Description", "old SE"}, {"ModelUUID", "M-SE"}, {"IsArchived", true}});
    addEntry({{"Description", "tablet"}, {"ModelUUID", "M-IPAD"}});
    plistDict* index = catalog.search()->root()->child("Index");
    const qint64 records = index->count();

    load("Mac");
    EXPECT_EQ(staged(), (QStringList{"SE", "iMac", "PowerBook"}));
    load("mac");
    EXPECT_EQ(staged(), (QStringList{"SE", "iMac", "PowerBook"}));
    load("iPad");
    EXPECT_EQ(staged(), QStringList{"tablet"});
    load("Categories");
    EXPECT_TRUE(staged().isEmpty());
    EXPECT_EQ(list().rowCount(), 0);

    for (const char* group : {"Apple", "Apple TV", "Apple Vision", "Apple Watch", "Displays",
                              "iPhone", "iPod", "Newton", "Accessories + Peripherals"}) {
        load(group);
        EXPECT_TRUE(staged().isEmpty()) << group;
    }
    EXPECT_EQ(index->count(), records);
    EXPECT_EQ(index->child("M-SE")->count(), 3);
}

}  // namespace
