#include <QTest>

#include "SettingsFixture.h"
#include "app/Application.h"
#include "mymodels/UserDataHost.h"
#include "seams/Seams.h"
#include "settings/ViewOptions.h"
#include "store/plist.h"
#include "support/EmptyDocument.h"

namespace test {
namespace {

class ViewOptionsTest : public SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        mymodels::userDataHost().resources = emptyDocument("vellotrix.db");
    }
    void TearDown() override {
        SettingsTest::TearDown();
        mymodels::userDataHost().resources.reset();
    }

    // Opens the window as View > Show View Options does.
    ViewOptions* open(const QString& viewType, const QString& group) {
        seams::registry().ViewOptions(viewType, group);
        return ViewOptions::ExistingInstance();
    }

    plistDict* smartCategories() {
        plistDict* root = mymodels::userDataHost().resources->root();
        if (!root->Exists("SmartCategories")) {
            root->AddArray("SmartCategories");
        }
        return root->child("SmartCategories");
    }

    void addSmartCategory(const QString& name, const QString& uuid) {
        plistDict* entries = smartCategories();
        entries->AppendDict();
        plistDict* entry = entries->index(entries->count() - 1);
        entry->SetString("Name", name);
        if (!uuid.isNull()) {
            entry->SetString("UUID", uuid);
        }
    }

    QStringList storedNames() {
        QStringList names;
        plistDict* entries = smartCategories();
        for (qint64 i = 0; i < entries->count(); ++i) {
            names << entries->index(i)->GetString("Name", "");
        }
        return names;
    }
};

TEST_F(ViewOptionsTest, EachGroupListsItsCategoriesTickedByDefault) {
    struct Case {
        const char* group;
        int rows;
        const char* first;
        const char* firstKey;
    };
    const Case cases[] = {{"Desktops", 10, "Apple", "AppleSeries"},
                          {"notebooks", 7, "iBook", "iBooks"},
                          {"Devices", 9, "Apple Vision", "VisionPro"},
                          {"Peripherals", 12, "Accessories", "MiceandKeyboards"},
                          {"Software", 10, "A/UX", "AUX"},
                          {"Servers", 2, "Workgroup/Mac Server", "Servers"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        ViewOptions* window = open("Group", c.group);
        ASSERT_NE(window, nullptr);

        EXPECT_EQ(window->PagePanel1->currentIndex(), 0);
        EXPECT_EQ(window->name->text(), c.group);
        EXPECT_FALSE(window->CategoryIcon.isNull());
        ASSERT_EQ(window->categorylist->rowCount(), c.rows);
        EXPECT_EQ(window->categorylist->cell(0, 0), c.first);
        EXPECT_EQ(window->categorylist->cell(0, 1), c.firstKey);
        EXPECT_EQ(window->categorylist->rowTag(0).toString(), "sb.category");
        for (int row = 0; row < c.rows; ++row) {
            EXPECT_TRUE(window->categorylist->cellCheck(row, 0));
        }
        window->PushButton1->click();  // Cancel
        EXPECT_TRUE(
            prefsRoot()->child("CategoryViews")->GetBoolean(c.firstKey, false));  // stored on load
    }
}

TEST_F(ViewOptionsTest, OkStoresEveryTickAndReplacesAValueOfAnotherType) {
    prefsRoot()->child("CategoryViews")->SetString("Xserves", "yes");
    ViewOptions* window = open("Group", "Servers");
    EXPECT_FALSE(window->categorylist->cellCheck(1, 0));  // another type reads unticked
    window->categorylist->setCellCheck(0, 0, false);

    window->PushButton2->click();

    plistDict* views = prefsRoot()->child("CategoryViews");
    EXPECT_EQ(views->GetType("Servers"), "boolean");
    EXPECT_FALSE(views->GetBoolean("Servers", true));
    EXPECT_EQ(views->GetType("Xserves"), "boolean");
    EXPECT_FALSE(views->GetBoolean("Xserves", true));
    EXPECT_EQ(ViewOptions::ExistingInstance(), nullptr);
}

TEST_F(ViewOptionsTest, CancelAfterDragsChangesNothing) {
    addSmartCategory("G5 Macs", "A1");
    addSmartCategory("Laptops", "B2");
    ViewOptions* window = open("SmartCategory", "Smart Categories");
    EXPECT_EQ(window->PagePanel1->currentIndex(), 1);
    window->scategorylist->moveRow(1, 0);

    QTest::keyClick(window, Qt::Key_Escape);

    EXPECT_EQ(storedNames(), QStringList({"G5 Macs", "Laptops"}));
    EXPECT_FALSE(prefsRoot()->Exists("SmartCategoriesTemp"));
}

TEST_F(ViewOptionsTest, ReorderingKeepsEveryEntryOnceWhateverItsIdentifier) {
    addSmartCategory("First", "SAME");
    addSmartCategory("Second", "same");
    addSmartCategory("Third", QString());  // no UUID
    addSmartCategory("Fourth", "");
    ViewOptions* window = open("SmartCategory", "Smart Categories");
    window->scategorylist->moveRow(3, 0);  // Fourth, First, Second, Third
    window->scategorylist->moveRow(2, 1);  // Fourth, Second, First, Third

    window->PushButton2->click();

    EXPECT_EQ(storedNames(), QStringList({"Fourth", "Second", "First", "Third"}));
    EXPECT_EQ(smartCategories()->index(1)->GetString("UUID", ""), "same");
    EXPECT_EQ(prefsRoot()->child("SmartCategoriesTemp")->count(), 4);
}

TEST_F(ViewOptionsTest, ANewReorderingReplacesTheScratchArray) {
    addSmartCategory("Only", "C3");
    open("SmartCategory", "Smart Categories")->PushButton2->click();
    ASSERT_EQ(prefsRoot()->child("SmartCategoriesTemp")->count(), 1);
    addSmartCategory("Another", "D4");

    open("SmartCategory", "Smart Categories")->PushButton2->click();

    EXPECT_EQ(prefsRoot()->child("SmartCategoriesTemp")->count(), 2);
    EXPECT_EQ(storedNames(), QStringList({"Only", "Another"}));
}

TEST_F(ViewOptionsTest, NoSmartCategoriesStoreNothing) {
    ViewOptions* window = open("SmartCategory", "Smart Categories");
    EXPECT_EQ(window->scategorylist->rowCount(), 0);

    window->PushButton2->click();

    EXPECT_FALSE(prefsRoot()->Exists("SmartCategoriesTemp"));
    EXPECT_EQ(smartCategories()->count(), 0);
}

}  // namespace
}  // namespace test
