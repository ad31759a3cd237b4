#include <gtest/gtest.h>

#include "CatalogDocuments.h"
#include "seams/Seams.h"
#include "store/AppServices.h"
#include "store/RememberedState.h"

using namespace InfoWindowMethods;

namespace {

class RememberedStateTest : public testing::Test {
  protected:
    void SetUp() override {
        prefs_ = test::emptyDocument("prefs.plist");
        prefs_->root()->AddArray("RecentSearches");
        prefs_->root()->AddArray("OpenWindows");
        appServices().prefs = prefs_.get();
        SearchRecentStrings.clear();
    }

    void TearDown() override {
        AppServices& app = appServices();
        app.prefs = nullptr;
        app.DatabaseReady = false;
        app.SaveWindowState = false;
        seams::registry().OpenWindows = nullptr;
        SearchRecentStrings.clear();
    }

    plistDict* array(const char* key) { return prefs_->root()->child(key); }

    QStringList storedRecents() {
        QStringList texts;
        for (qint64 i = 0; i < array("RecentSearches")->count(); ++i) {
            texts.append(array("RecentSearches")->GetString(QString::number(i)));
        }
        return texts;
    }

    std::unique_ptr<plist> prefs_;
};

TEST_F(RememberedStateTest, LoadAppendsTheStoredTextsInOrderEmptyOnesIncluded) {
    for (const char* text : {"iMac", "", "Cube"}) {
        array("RecentSearches")->AppendString(text);
    }
    SearchRecentStrings = QStringList{"earlier"};

    ManageSearchRecent("load");

    EXPECT_EQ(SearchRecentStrings, QStringList({"earlier", "iMac", "", "Cube"}));
}

TEST_F(RememberedStateTest, SaveReplacesTheArrayOneToOne) {
    array("RecentSearches")->AppendString("old");
    SearchRecentStrings = QStringList{"G4", "G4", "Lisa"};

    ManageSearchRecent("SAVE");

    EXPECT_EQ(storedRecents(), QStringList({"G4", "G4", "Lisa"}));
    SearchRecentStrings.clear();
    ManageSearchRecent("Save");
    EXPECT_TRUE(prefs_->root()->Exists("RecentSearches"));
    EXPECT_EQ(array("RecentSearches")->count(), 0);
}

TEST_F(RememberedStateTest, OtherModesDoNothingAndSaveThenLoadDoubles) {
    SearchRecentStrings = QStringList{"Newton"};
    ManageSearchRecent("");
    ManageSearchRecent("Store");
    EXPECT_EQ(array("RecentSearches")->count(), 0);

    ManageSearchRecent("Save");
    ManageSearchRecent("Load");
    EXPECT_EQ(SearchRecentStrings, QStringList({"Newton", "Newton"}));
}

TEST_F(RememberedStateTest, SaveStateDoesNothingUntilBothFlagsAreSet) {
    array("OpenWindows")->AppendDict();
    appServices().DatabaseReady = true;
    appServices().SaveWindowState = false;

    IWSaveState();

    EXPECT_EQ(array("OpenWindows")->count(), 1);
}

TEST_F(RememberedStateTest, SaveStateRecordsTheOpenModelWindows) {
    array("OpenWindows")->AppendDict();
    appServices().DatabaseReady = true;
    appServices().SaveWindowState = true;
    seams::registry().OpenWindows = [] {
        return std::vector<seams::OpenWindowState>{{"Vellotrix", QRect(0, 0, 800, 600), 0xFFFFFF},
                                                   {"iMac G3", QRect(40, 60, 500, 700), 0xFEFEFF}};
    };

    IWSaveState();

    plistDict* windows = array("OpenWindows");
    ASSERT_EQ(windows->count(), 1);
    plistDict* entry = windows->index(0);
    EXPECT_EQ(test::treeListing(entry),
              "/ModelName string iMac G3\n/Height integer 700\n"
              "/Top integer 60\n/Left integer 40\n");
}

}  // namespace
