// Catalog rows and the category, timeline and current-model lists.
#include <gtest/gtest.h>

#include <QPixmap>
#include <algorithm>

#include "ModelListFixture.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/InterfaceMethods.h"
#include "store/CatalogCategories.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "support/FixtureCatalog.h"

namespace {

using test::Fields;

class CatalogRowsTest : public test::ModelListFixture {
  protected:
    // Stores the value under the type it came with. Only bool and int have their own branch; any
    // other type, a 64-bit integer included, ends up as a string.
    void setPreference(const QString& key, const QVariant& value) {
        if (value.typeId() == QMetaType::Bool) {
            prefs()->SetBoolean(key, value.toBool());
        } else if (value.typeId() == QMetaType::Int) {
            prefs()->SetInteger(key, value.toInt());
        } else {
            prefs()->SetString(key, value.toString());
        }
    }
};

// Every record of the fixture catalog gives its row: name, hidden cells and tags.
TEST_F(CatalogRowsTest, EveryFixtureRecordGivesItsRow) {
    test::FixtureCatalog catalog;
    for (const QString& key : InfoWindowMethods::VXGlobalCategoryList) {
        plistDict* records = catalog.database()->root()->child(key);
        for (qint64 i = 0; i < records->count(); ++i) {
            SCOPED_TRACE((key + ' ' + QString::number(i)).toStdString());
            // Emptied for every record, so that the row under test is always row 0.
            list().removeAllRows();
            plistDict* record = records->index(i);
            window->VXBuildModelDetails(key, i);
            ASSERT_EQ(list().rowCount(), 1);
            // A record without a date shows 0 in its last cell, not an empty one.
            const QString sortDate =
                record->Exists("SortDate") ? record->GetString("SortDate") : "0";
            // This is the cell order the other tests rely on: name, an empty cell, category key,
            // index within the category, UUID and sort date. The index is the record's place in
            // the catalog, not the row's place in the list.
            EXPECT_EQ(cells(0),
                      (QStringList{record->GetString("ModelName"), "", key, QString::number(i),
                                   record->GetString("UUID"), sortDate}));
            const QPixmap icon = list().cellTag(0, 0).value<QPixmap>();
            EXPECT_FALSE(icon.isNull());
            // Copies of one QPixmap share a cache key, while a picture loaded again gets a new
            // one. Equal keys therefore show that the row uses the very picture the icon lookup
            // gives.
            EXPECT_EQ(icon.cacheKey(),
                      InterfaceMethods::VXGetModelPreviewIcon(record->GetString("AppleFileIcon"))
                          .cacheKey());
            ASSERT_EQ(list().rowTag(0).toStringList().size(), 1);
        }
    }
}

// Two dashes stand for a model still on sale and become "present", and a date closes the range. An
// empty or missing value leaves the introduction alone, without a dash.
TEST_F(CatalogRowsTest, YearsLineFollowsDiscontinued) {
    test::MemoryCatalog catalog;
    catalog.addModel("iMacs",
                     {{"ModelName", "Sold"}, {"Introduction", "May 1998"}, {"Discontinued", "--"}});
    catalog.addModel(
        "iMacs",
        {{"ModelName", "Gone"}, {"Introduction", "May 1998"}, {"Discontinued", "June 2001"}});
    catalog.addModel("iMacs",
                     {{"ModelName", "Empty"}, {"Introduction", "May 1998"}, {"Discontinued", ""}});
    catalog.addModel("iMacs", {{"ModelName", "Missing"}, {"Introduction", "May 1998"}});
    window->VXAddModels("iMacs");
    ASSERT_EQ(list().rowCount(), 4);
    EXPECT_EQ(list().rowTag(0).toStringList(), QStringList{"May 1998 - present"});
    EXPECT_EQ(list().rowTag(1).toStringList(), QStringList{"May 1998 - June 2001"});
    EXPECT_EQ(list().rowTag(2).toStringList(), QStringList{"May 1998"});
    EXPECT_EQ(list().rowTag(3).toStringList(), QStringList{"May 1998"});
}

// Rows only display the record: the defaults of missing keys are not added to the catalog.
TEST_F(CatalogRowsTest, MissingKeysGiveDefaultsAndLeaveTheRecordAsItWas) {
    test::MemoryCatalog catalog;
    plistDict* record = catalog.addModel("iMacs", {});
    // Taken after the record was added, so that only building the row could change it.
    const quint64 revision = catalog.database()->revision();
    window->VXBuildModelDetails("iMacs", 0);
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(cells(0), (QStringList{"", "", "iMacs", "0", "", "0"}));
    EXPECT_EQ(record->count(), 0);
    EXPECT_EQ(catalog.database()->revision(), revision);
    // No icon file: the application's large icon.
    EXPECT_FALSE(list().cellTag(0, 0).value<QPixmap>().isNull());
}

TEST_F(CatalogRowsTest, SmallIconsGiveNoYearsLineAndTheSmallPicture) {
    test::MemoryCatalog catalog;
    catalog.addModel("iMacs", {{"ModelName", "A"},
                               {"AppleFileIcon", "afterburner.png"},
                               {"Introduction", "1998"},
                               {"SortDate", 19980506}});
    setPreference("ModelIconPreviewSize", "Small");
    window->VXBuildModelDetails("iMacs", 0);
    // With small icons the row has no tag at all, although the record has an introduction; readers
    // of the tag must allow for an invalid variant.
    EXPECT_FALSE(list().rowTag(0).isValid());
    EXPECT_EQ(cells(0), (QStringList{"A", "", "iMacs", "0", "", "19980506"}));
    const QPixmap icon = list().cellTag(0, 0).value<QPixmap>();
    EXPECT_EQ(icon.size(), QSize(32, 32));

    // Emptied so that the large row cannot be given a picture kept from the small one.
    InfoWindowMethods::ModelIconCache.clear();
    setPreference("ModelIconPreviewSize", "Large");
    window->VXBuildModelDetails("iMacs", 0);
    // The second call appends, so the large version is row 1 and the small one stays in row 0.
    EXPECT_EQ(list().cellTag(1, 0).value<QPixmap>().size(), QSize(80, 80));
    EXPECT_EQ(list().rowTag(1).toStringList(), QStringList{"1998"});
}

TEST_F(CatalogRowsTest, IndexesOutsideTheCategoryAddNothing) {
    test::MemoryCatalog catalog;
    catalog.addModel("iMacs", {{"ModelName", "First"}});
    catalog.addModel("iMacs", {{"ModelName", "Last"}});
    // With two records the valid indexes are 0 and 1. The first bad one is 2, and negative ones
    // are not counted from the end.
    for (qint64 index : {qint64(2), qint64(-1), qint64(-2), qint64(99)}) {
        window->VXBuildModelDetails("iMacs", index);
    }
    window->VXBuildModelDetails("NoSuchCategory", 0);
    window->VXBuildModelDetails("", 0);
    EXPECT_EQ(list().rowCount(), 0);
    // Asking for an unknown category must not create it as a side effect.
    EXPECT_FALSE(catalog.database()->root()->Exists("NoSuchCategory"));
    window->VXBuildModelDetails("iMacs", 1);
    EXPECT_EQ(column(0), QStringList{"Last"});
}

class VintageTest : public CatalogRowsTest {
  protected:
    // Covers the cases of the filter: the exact status, another status, the same word in lower
    // case, and no status at all.
    void addStatuses(test::MemoryCatalog& catalog, const QString& category) {
        catalog.addModel(category, {{"ModelName", "A"}, {"SupportStatus", "Supported"}});
        catalog.addModel(category, {{"ModelName", "B"}, {"SupportStatus", "Vintage"}});
        catalog.addModel(category, {{"ModelName", "C"}, {"SupportStatus", "supported"}});
        catalog.addModel(category, {{"ModelName", "D"}});
    }
};

TEST_F(VintageTest, HidingKeepsSupportedHardwareAndEverySoftwareModel) {
    test::MemoryCatalog catalog;
    addStatuses(catalog, "iMacs");
    addStatuses(catalog, "MacOS");
    addStatuses(catalog, "ProApps");
    setPreference("HideVintageandObsolete", true);
    window->VXAddModels("iMacs");
    // The status is compared without regard to case, which keeps C. D has no status and is hidden
    // like a vintage model.
    EXPECT_EQ(column(0), (QStringList{"A", "C"}));
    list().removeAllRows();
    window->VXAddModels("MacOS");
    // The lower-case name still finds the ProApps category and its software rule, so none of its
    // models is hidden.
    window->VXAddModels("proapps");
    EXPECT_EQ(column(0), (QStringList{"A", "B", "C", "D", "A", "B", "C", "D"}));
}

// Listed together, as All Models lists them, each category keeps its own rule, whatever
// categories before it the catalog lacks.
TEST_F(VintageTest, CategoriesListedTogetherKeepTheirOwnRule) {
    test::MemoryCatalog catalog;
    addStatuses(catalog, "MacOS");
    addStatuses(catalog, "iMacs");
    setPreference("HideVintageandObsolete", true);
    // The catalog has no PowerMacs, so that name adds no rows. It must not shift the others
    // either: if rules were matched by position after skipping it, the iMacs or MacOS rows would
    // be filtered wrongly.
    window->VXAddModels(QStringList{"PowerMacs", "MacOS", "iMacs"});
    EXPECT_EQ(column(0), (QStringList{"A", "B", "C", "D", "A", "C"}));
    EXPECT_EQ(column(2), (QStringList{"MacOS", "MacOS", "MacOS", "MacOS", "iMacs", "iMacs"}));
}

TEST_F(VintageTest, HidingOffListsEverything) {
    test::MemoryCatalog catalog;
    addStatuses(catalog, "iMacs");
    window->VXAddModels("iMacs");
    EXPECT_EQ(column(0), (QStringList{"A", "B", "C", "D"}));
    // Asked for with a default of true, so the false shows that the setting is stored, not merely
    // assumed.
    EXPECT_FALSE(prefs()->GetBoolean("HideVintageandObsolete", true));
}

TEST_F(CatalogRowsTest, SortDirectionChoosesTheOrder) {
    test::MemoryCatalog catalog;
    for (const char* name : {"A", "B", "C"}) {
        catalog.addModel("iMacs", {{"ModelName", name}});
    }
    const struct {
        int direction;
        // Only 1 and -1 are directions. Any other stored number, such as 0 or 2, lists nothing
        // instead of falling back to ascending.
        QStringList names;
    } cases[] = {{1, {"A", "B", "C"}}, {-1, {"C", "B", "A"}}, {0, {}}, {2, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        list().removeAllRows();
        setPreference("SortDirection", c.direction);
        window->VXAddModels("iMacs");
        EXPECT_EQ(column(0), c.names);
    }
}

// A category large enough to be made on several threads lists the same rows, in the same
// order either way, as one made on one.
TEST_F(CatalogRowsTest, ALargeCategoryKeepsItsOrderAndFilterEitherWay) {
    test::MemoryCatalog catalog;
    QStringList shown;
    for (int i = 0; i < 3000; ++i) {
        const QString name = QString::number(i);
        // Every third model, starting with 0, is vintage, which leaves 2000 of the 3000 in the
        // expected list.
        const bool supported = i % 3 != 0;
        catalog.addModel(
            "iMacs", {{"ModelName", name}, {"SupportStatus", supported ? "Supported" : "Vintage"}});
        if (supported) {
            shown << name;
        }
    }
    setPreference("HideVintageandObsolete", true);
    for (const int direction : {1, -1}) {
        SCOPED_TRACE(direction);
        list().removeAllRows();
        setPreference("SortDirection", direction);
        window->VXAddModels("iMacs");
        if (direction == -1) {
            // The expected names were gathered in ascending order and are turned round once, which
            // relies on -1 being the second and last direction.
            std::reverse(shown.begin(), shown.end());
        }
        EXPECT_EQ(column(0), shown);
        // Each model is named after its index, so the name has to equal the index cell in every
        // row. This catches rows that keep the right order but carry the index of a neighbour
        // after filtering or reversing.
        EXPECT_EQ(column(0), column(3));
    }
}

TEST_F(CatalogRowsTest, MissingSortDirectionIsStoredAsAscending) {
    test::MemoryCatalog catalog;
    catalog.addModel("iMacs", {{"ModelName", "A"}});
    window->VXAddModels("iMacs");
    // The default of 99 would come back if listing had not written the missing setting.
    EXPECT_EQ(prefs()->GetInteger("SortDirection", 99), 1);
}

TEST_F(CatalogRowsTest, TimelineYearIsFoundAnywhereInTheIntroduction) {
    test::MemoryCatalog catalog;
    catalog.addModel("iMacs", {{"ModelName", "A"}, {"Introduction", "May 6, 1998"}});
    catalog.addModel("iMacs", {{"ModelName", "B"}, {"Introduction", "1998 (announced)"}});
    catalog.addModel("iMacs", {{"ModelName", "C"}, {"Introduction", "January 1999"}});
    catalog.addModel("iMacs", {{"ModelName", "D"}});
    // The year is matched as plain text within the introduction, wherever it stands. D has no
    // introduction and is never listed.
    window->AddModelsByDate("iMacs", "1998");
    EXPECT_EQ(column(0), (QStringList{"A", "B"}));
    list().removeAllRows();
    // A part of a year matches as well: "199" is found in both 1998 and 1999.
    window->AddModelsByDate("iMacs", "199");
    EXPECT_EQ(column(0), (QStringList{"A", "B", "C"}));
}

TEST_F(CatalogRowsTest, CurrentModelsNeedASelectedCategoryRow) {
    test::MemoryCatalog catalog;
    catalog.addModel("iMacs", {{"ModelName", "A"}, {"AppleCurrentModel", true}});
    plistDict* unmarked = catalog.addModel("iMacs", {{"ModelName", "B"}});
    catalog.addModel("iMacs", {{"ModelName", "C"}, {"AppleCurrentModel", false}});
    catalog.addModel("iMacs", {{"ModelName", "D"}, {"AppleCurrentModel", true}});
    // With no row selected in the sidebar nothing is added, even though A and D are marked as
    // current.
    window->clist->setSelectedRow(-1);
    window->AddByCurrentModels("iMacs");
    EXPECT_EQ(list().rowCount(), 0);
    selectSidebarRow(*window->clist, "Current Models");
    window->AddByCurrentModels("iMacs");
    EXPECT_EQ(column(0), (QStringList{"A", "D"}));
    // Reading the mark of a record that lacks it must leave the record without the key.
    EXPECT_FALSE(unmarked->Exists("AppleCurrentModel"));
}

}  // namespace
