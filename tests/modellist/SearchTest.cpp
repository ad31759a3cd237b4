// The search: match rules, the snapshot, filtering, starting, clearing and Escape.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <functional>
#include <utility>

#include "ModelListFixture.h"
#include "mainwindow/SearchMatching.h"
#include "mymodels/UserDataHost.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

TEST(SearchMatchingTest, SerialEndingByLength) {
    EXPECT_EQ(SearchMatching::SerialEnding("C02XK1ABDNMF"), "DNMF");
    EXPECT_EQ(SearchMatching::SerialEnding("W8812ABCQ6V"), "Q6V");
    EXPECT_EQ(SearchMatching::SerialEnding("MacBook Pro"), "Pro");
    EXPECT_FALSE(SearchMatching::SerialEnding("W8812ABQ6V"));
    EXPECT_FALSE(SearchMatching::SerialEnding("C02XK1ABDNMF7"));
    EXPECT_FALSE(SearchMatching::SerialEnding(""));
}

TEST(SearchMatchingTest, MyModelsRowMatchesByDescriptionSerialOrModelName) {
    const struct {
        const char* text;
        bool matches;
    } cases[] = {{"office", true},    {"K1A", true},      {"imac g5", true},
                 {"imac  g5", false}, {"Office ", false}, {"comments", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(SearchMatching::MyModelMatches("Office", "C02XK1AB", "iMac G5", c.text),
                  c.matches)
            << c.text;
    }
}

class CatalogMatchTest : public test::ModelListFixture {
  protected:
    void SetUp() override {
        ModelListFixture::SetUp();
        plistDict* entry = catalog.indexEntry("uuid-imac");
        entry->SetString("Search", "iMac G5 (iSight) iMac 2005 PowerMac12,1");
        entry->SetString("ModelCode", "2PR;2PS");
    }

    bool matches(const QString& uuid, const QString& text) {
        return window->VXAddBySmartSearch(uuid, text);
    }

    test::MemoryCatalog catalog;
};

TEST_F(CatalogMatchTest, Rules) {
    annotations()->child("ModelData")->child("uuid-imac")->SetString("Comments", "Kitchen machine");
    const struct {
        const char* text;
        bool matches;
    } cases[] = {
        {"imac", true},            // letter case ignored
        {"G5 (iSight)", true},     // one substring, words together
        {"iSight G5", false},      // not split into words
        {"2005 ", true},           // a trailing space is part of the text
        {"PowerMac12,1 ", false},  //
        {"kitchen", true},         // the user's notes
        {"W8812ABC2PR", true},     // 11 characters: the last 3 in the model codes
        {"W8812ABC2PS", true},     // the second of the model codes
        {"W8812ABC;2PS", false},   // 12 characters: ";2PS" is not one whole code
        {"W8812ABCD2PS", false},   // "D2PS" is not there
        {"W8812AB2PR", false},     // 10 characters: no serial rule
        {"W8812ABCDE2PR", false},  // 13 characters: no serial rule
        {"nothing", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matches("uuid-imac", c.text), c.matches) << c.text;
    }
}

TEST_F(CatalogMatchTest, TwelveCharacterTextUsesItsLastFour) {
    catalog.indexEntry("uuid-imac")->SetString("ModelCode", "X2PS");
    EXPECT_TRUE(matches("uuid-imac", "W8812ABCX2PS"));
}

TEST_F(CatalogMatchTest, ElevenCharacterNameLooksForItsEndingInModelCodes) {
    catalog.indexEntry("uuid-mbp")->SetString("Search", "MacBook Air");
    catalog.indexEntry("uuid-mbp")->SetString("ModelCode", "PR1 PRO");
    EXPECT_TRUE(matches("uuid-mbp", "MacBook Pro"));
}

TEST_F(CatalogMatchTest, UnindexedModelMatchesOnlyByNotesAndReadsLeaveEmptyEntries) {
    EXPECT_FALSE(matches("uuid-unknown", "W8812ABC2PR"));
    plistDict* notes = annotations()->child("ModelData")->child("uuid-unknown");
    EXPECT_TRUE(notes->Exists("Comments"));
    EXPECT_EQ(notes->GetString("Comments", "x"), "");
    EXPECT_TRUE(catalog.indexEntry("uuid-unknown")->Exists("ModelCode"));
    notes->SetString("Comments", "found it");
    EXPECT_TRUE(matches("uuid-unknown", "FOUND"));
}

class SearchTest : public test::ModelListFixture {
  protected:
    void SetUp() override {
        ModelListFixture::SetUp();
        addModel("iMac G5", "uuid-1", "iMac G5 2004");
        addModel("iMac G5 (iSight)", "uuid-2", "iMac G5 iSight 2005");
        addModel("iPhone", "uuid-3", "iPhone 2007");
        addModel("Power Mac G5", "uuid-4", "Power Mac G5 2003");
        window->VXAddModels("iMacs");
        window->CreateSearchCopy();
        selectSidebarRow(*window->clist, "All Models");
        setLastList("Categories");
    }

    void addModel(const QString& name, const QString& uuid, const QString& search) {
        catalog.addModel("iMacs", {{"ModelName", name}, {"UUID", uuid}, {"Introduction", "2004"}});
        catalog.indexEntry(uuid)->SetString("Search", search);
    }

    test::MemoryCatalog catalog;
};

TEST_F(SearchTest, SnapshotCopiesCellsPicturesAndRowTags) {
    ASSERT_EQ(window->SearchCache->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(window->SearchCache->cell(row, c), list().cell(row, c));
        }
        EXPECT_EQ(window->SearchCache->cellTag(row, 0).value<QPixmap>().cacheKey(),
                  list().cellTag(row, 0).value<QPixmap>().cacheKey());
        EXPECT_EQ(window->SearchCache->rowTag(row), list().rowTag(row));
    }
    list().removeAllRows();
    window->CreateSearchCopy();
    EXPECT_EQ(window->SearchCache->rowCount(), 0);
}

// The snapshot shares its rows' values with the list, yet a later change to a listed row or
// its removal does not reach it.
TEST_F(SearchTest, SnapshotKeepsItsRowsWhenTheListChanges) {
    list().setCell(0, 0, "renamed");
    list().setRowTag(0, QStringList{"1999"});
    list().removeRow(3);
    EXPECT_EQ(window->SearchCache->cell(0, 0), "iMac G5");
    EXPECT_EQ(window->SearchCache->rowTag(0).toStringList(), QStringList{"2004"});
    window->PerformSearch("g5", "Standard");
    EXPECT_EQ(column(0), (QStringList{"iMac G5", "iMac G5 (iSight)", "Power Mac G5"}));
    EXPECT_EQ(window->SearchCache->cell(1, 4), "uuid-2");
    EXPECT_EQ(window->SearchCache->cell(4, 0), QString());
}

TEST_F(SearchTest, FilteringRebuildsTheListFromTheSnapshot) {
    list().setSelectedRow(3);
    window->PerformSearch("g5", "Standard");
    EXPECT_EQ(column(0), (QStringList{"iMac G5", "iMac G5 (iSight)", "Power Mac G5"}));
    EXPECT_EQ(list().selectedRow(), -1);
    EXPECT_EQ(list().rowTag(2).toStringList(), QStringList{"2004"});
    EXPECT_FALSE(list().cellTag(2, 0).value<QPixmap>().isNull());
    EXPECT_EQ(window->SearchCache->rowCount(), 4);

    window->PerformSearch("iMac", "Standard");
    window->PerformSearch("iMac G5 iSight", "Standard");
    const QStringList narrowed = column(0);
    window->PerformSearch("iMac G5 iSight", "Standard");
    EXPECT_EQ(column(0), narrowed);
    EXPECT_EQ(narrowed, QStringList{"iMac G5 (iSight)"});

    window->PerformSearch("zzz", "Standard");
    EXPECT_EQ(list().rowCount(), 0);
}

TEST_F(SearchTest, SearchKeepsTheSnapshotOrderAfterAHeadingSort) {
    list().PrepareMyModels(true);
    list().setSortedColumn(0);
    list().setColumnSortDirection(0, kit::ListBox::SortDirection::Descending);
    list().sort();
    window->PerformSearch("G5", "Standard");
    EXPECT_EQ(column(0), (QStringList{"iMac G5", "iMac G5 (iSight)", "Power Mac G5"}));
}

TEST_F(SearchTest, CatalogSearchLeavesNotesEntriesForEveryListedModel) {
    window->PerformSearch("g5", "Standard");
    for (const char* uuid : {"uuid-1", "uuid-2", "uuid-3", "uuid-4"}) {
        EXPECT_TRUE(annotations()->child("ModelData")->child(uuid)->Exists("Comments")) << uuid;
    }
}

// The entries a search leaves are added after the filter in one step; the annotations end
// as reading every listed row's notes in turn leaves them.
TEST_F(SearchTest, CatalogSearchLeavesWhatReadingEachRowLeaves) {
    const auto seed = [](plistDict* root) {
        plistDict* modelData = root->child("ModelData");
        modelData->child("uuid-2")->SetInteger("ColorLabel", 3);
        modelData->SetString("uuid-3", "a value, not an entry");
        modelData->child("uuid-4")->SetString("Comments", "kitchen");
    };
    seed(annotations());
    plist reference(test::TestEnvironment::temporaryFolder() + "/reference.db");
    seed(reference.root());
    for (const char* uuid : {"uuid-1", "uuid-2", "uuid-3", "uuid-4"}) {
        reference.root()->child("ModelData")->child(uuid)->GetString("Comments");
    }

    window->PerformSearch("kitchen", "Standard");
    EXPECT_EQ(column(0), QStringList{"Power Mac G5"});
    const plist& searched = *mymodels::userDataHost().resources;
    EXPECT_EQ(searched.toBytes(), reference.toBytes());
    EXPECT_EQ(searched.error(), reference.error());
    window->PerformSearch("kitchen", "Standard");
    EXPECT_EQ(searched.toBytes(), reference.toBytes());
}

// The rows are read ahead a moment after the snapshot, while the window waits for a key;
// that read adds nothing to the annotations, and what changes after it still counts.
TEST_F(SearchTest, ReadingAheadWhileIdleLeavesNoTraceAndLaterNotesCount) {
    const plist* document = mymodels::userDataHost().resources.get();
    plistDict* modelData = annotations()->child("ModelData");
    modelData->child("uuid-2");  // an entry without notes, as drawing a label leaves one
    const quint64 revision = document->revision();
    QTest::qWait(400);
    EXPECT_EQ(document->revision(), revision);
    EXPECT_EQ(modelData->FindChild("uuid-1"), nullptr);

    modelData->child("uuid-4")->SetString("Comments", "kitchen");
    window->PerformSearch("kitchen", "Standard");
    EXPECT_EQ(column(0), QStringList{"Power Mac G5"});
    for (const char* uuid : {"uuid-1", "uuid-2", "uuid-3", "uuid-4"}) {
        EXPECT_TRUE(modelData->child(uuid)->Exists("Comments")) << uuid;
    }
}

// Notes are kept between keystrokes, so every kind of change to the annotations must show
// in the next search.
TEST_F(SearchTest, NotesFollowEveryChangeOfTheAnnotations) {
    const auto notesOf = [](const char* uuid) {
        return mymodels::userDataHost().resources->root()->child("ModelData")->child(uuid);
    };
    const auto replaceAnnotations = [] {
        mymodels::userDataHost().resources =
            std::make_unique<plist>(test::TestEnvironment::temporaryFolder() + "/other.db");
    };
    const std::pair<std::function<void()>, QStringList> steps[] = {
        {[] {}, {}},
        {[&] { notesOf("uuid-3")->SetString("Comments", "Kitchen phone"); }, {"iPhone"}},
        {[&] { notesOf("uuid-1")->SetString("Comments", "kitchen"); }, {"iMac G5", "iPhone"}},
        {[&] { annotations()->child("ModelData")->Remove("uuid-3"); }, {"iMac G5"}},
        {replaceAnnotations, {}},
        {[&] { notesOf("uuid-4")->SetString("Comments", "KITCHEN"); }, {"Power Mac G5"}},
        {[] { mymodels::userDataHost().resources.reset(); }, {}},
        {replaceAnnotations, {}},
    };
    for (const auto& [change, listed] : steps) {
        change();
        window->PerformSearch("kitchen", "Standard");
        EXPECT_EQ(column(0), listed);
    }
    EXPECT_TRUE(notesOf("uuid-3")->Exists("Comments"));
}

TEST_F(SearchTest, MyModelsModeMatchesTheVisibleTexts) {
    list().removeAllRows();
    list().addRow(QStringList{"Office", "C02XK1", "iMac G5", "uuid-1", "e1", "0"});
    list().addRow(QStringList{"Spare", "W88ABC", "iPhone", "uuid-3", "e2", "1"});
    window->CreateSearchCopy();
    window->PerformSearch("88a", "my models");
    EXPECT_EQ(column(0), QStringList{"Spare"});
    window->PerformSearch("iMac", "My Models");
    EXPECT_EQ(column(0), QStringList{"Office"});
}

TEST_F(SearchTest, StartingASearchNamesTheSidebarRow) {
    window->SearchStart("iPhone");
    EXPECT_EQ(column(0), QStringList{"iPhone"});
    EXPECT_EQ(window->categorytext->text(), "Searching \"All Models\"");
    EXPECT_TRUE(window->itemwheel->isHidden());
}

TEST_F(SearchTest, TypingSearchesAsTheTextGrows) {
    window->MainToolbar->SearchFieldEnabled(true);
    QTest::keyClicks(window->MainToolbar->SearchField, "imac g5 i");
    EXPECT_EQ(column(0), QStringList{"iMac G5 (iSight)"});
    EXPECT_EQ(window->categorytext->text(), "Searching \"All Models\"");
}

TEST_F(SearchTest, MyModelsSearchNamesTheMyModelsRow) {
    setLastList("My Models");
    window->clist->setSelectedRow(-1);
    selectSidebarRow(*window->mmlist, "Archive");
    list().removeAllRows();
    list().addRow(QStringList{"Office", "C02XK1", "iMac G5", "uuid-1", "e1", "0"});
    window->CreateSearchCopy();
    window->SearchStart("office");
    EXPECT_EQ(column(0), QStringList{"Office"});
    EXPECT_EQ(window->categorytext->text(), "Searching \"Archive\"");
}

TEST_F(SearchTest, WithoutASidebarRowNothingHappens) {
    window->clist->setSelectedRow(-1);
    window->categorytext->setText("All Models");
    window->SearchStart("iPhone");
    window->ApplyPendingSearch();
    EXPECT_EQ(list().rowCount(), 4);
    EXPECT_EQ(window->categorytext->text(), "All Models");
}

TEST_F(SearchTest, OtherLastListOnlyShowsAndHidesTheWheel) {
    setLastList("Elsewhere");
    window->SearchStart("iPhone");
    EXPECT_EQ(list().rowCount(), 4);
    EXPECT_TRUE(window->itemwheel->isHidden());
}

// A search typed while a load or a search runs (the wheel shows) is not lost: the latest
// text is searched once the running work ends.
TEST_F(SearchTest, TextArrivingWhileBusyIsSearchedWhenTheWorkEnds) {
    window->itemwheel->setVisible(true);
    window->SearchStart("iMac");
    window->SearchStart("iPhone");
    EXPECT_EQ(list().rowCount(), 4);
    window->ApplyPendingSearch();
    EXPECT_EQ(list().rowCount(), 4);
    window->itemwheel->setVisible(false);
    window->ApplyPendingSearch();
    EXPECT_EQ(column(0), QStringList{"iPhone"});
    window->ApplyPendingSearch();
    EXPECT_EQ(column(0), QStringList{"iPhone"});
}

TEST_F(SearchTest, TextArrivingDuringASearchIsSearchedRightAfterIt) {
    bool typedDuringSearch = false;
    list().CellBackgroundPaint = nullptr;
    QObject::connect(&list(), &kit::ListBox::Change, &list(), [&] {
        if (!typedDuringSearch && !window->itemwheel->isHidden()) {
            typedDuringSearch = true;
            window->SearchStart("Power");
        }
    });
    list().setSelectedRow(0);
    window->SearchStart("iMac");
    EXPECT_TRUE(typedDuringSearch);
    EXPECT_EQ(column(0), QStringList{"Power Mac G5"});
    EXPECT_TRUE(window->itemwheel->isHidden());
}

TEST_F(SearchTest, ClearingANewerSearchDropsTheWaitingText) {
    window->itemwheel->setVisible(true);
    window->SearchStart("iPhone");
    window->itemwheel->setVisible(false);
    window->SearchCleared();
    window->ApplyPendingSearch();
    EXPECT_EQ(list().rowCount(), 4);
}

TEST_F(SearchTest, EmptyingTheFieldReloadsTheActiveRowAfterATenthOfASecond) {
    QSignalSpy reloads(window->clist, &kit::ListBox::Change);
    window->MainToolbar->SearchFieldEnabled(true);
    window->MainToolbar->SearchField->setText("i");
    QTest::keyClick(window->MainToolbar->SearchField, Qt::Key_Backspace);
    EXPECT_EQ(reloads.count(), 0);
    EXPECT_TRUE(window->ClearSearch->isActive());
    EXPECT_EQ(window->ClearSearch->interval(), 100);
    ASSERT_TRUE(test::waitUntil([&] { return reloads.count() == 1; }));
    EXPECT_EQ(window->clist->selectedRow(), 0);
    EXPECT_FALSE(window->ClearSearch->isActive());
}

TEST_F(SearchTest, EscapeEmptiesTheFieldAndReloadsAtOnce) {
    QSignalSpy reloads(window->clist, &kit::ListBox::Change);
    window->MainToolbar->SearchField->setText("iMac");
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(reloads.count(), 1);
    EXPECT_TRUE(window->MainToolbar->SearchField->text().isEmpty());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(reloads.count(), 2);
}

TEST_F(SearchTest, ClearingReloadsTheListThatLastListNames) {
    QSignalSpy catalogReloads(window->clist, &kit::ListBox::Change);
    QSignalSpy myModelsReloads(window->mmlist, &kit::ListBox::Change);
    setLastList("My Models");
    window->SearchCleared();
    setLastList("Elsewhere");
    window->SearchCleared();
    window->PushButton1_Action();
    EXPECT_EQ(catalogReloads.count(), 0);
    EXPECT_EQ(myModelsReloads.count(), 1);
}

}  // namespace
