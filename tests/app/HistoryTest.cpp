#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/AppFixture.h"
#include "platform/Folders.h"
#include "store/plist.h"

namespace {

using Entry = std::pair<QString, qint64>;

class HistoryTest : public test::AppTest {
  protected:
    // Preferences whose History holds `count` models iMacs 0, 1, ...
    void openWithHistory(int count, const QByteArray& more = {}) {
        QByteArray elements;
        for (int i = 0; i < count; ++i) {
            elements += "<dict><key>Category</key><string>iMacs</string><key>Index</key><integer>" +
                        QByteArray::number(i) + "</integer></dict>";
        }
        test::writePreferences("<key>History</key><array>" + elements + "</array>" + more);
        app().prefs = std::make_unique<plist>(platform::Folders::preferencesFile());
    }

    std::vector<Entry> history() {
        std::vector<Entry> entries;
        plistDict* array = app().prefs->root()->child("History");
        for (qint64 i = 0; i < array->count(); ++i) {
            entries.emplace_back(array->index(i)->GetString("Category"),
                                 array->index(i)->GetInteger("Index"));
        }
        return entries;
    }

    bool hasTemp() { return app().prefs->root()->Exists("Temp"); }
};

TEST_F(HistoryTest, RecordsEachModelOnceInTheOrderFirstSeen) {
    openWithHistory(0);

    app().AddToHistory("iMacs", 3);
    app().AddToHistory("MacBookPros", 3);
    app().AddToHistory("IMACS", 3);
    app().AddToHistory("iMacs", 4);
    app().AddToHistory("MacBookPros", 3);

    EXPECT_EQ(history(), (std::vector<Entry>{{"iMacs", 3}, {"MacBookPros", 3}, {"iMacs", 4}}));
    EXPECT_FALSE(hasTemp());
    EXPECT_EQ(app().prefs->root()->GetInteger("HistoryCount", -1), 15);
}

struct Trim {
    const char* name;
    int elements;
    QByteArray historyCount;              // empty: no HistoryCount key
    bool staleTemp;                       // a Temp left by an interrupted trim
    std::vector<qint64> expectedIndexes;  // iMacs indexes after recording ("iMacs", 99)
};

class HistoryTrimTest : public HistoryTest, public testing::WithParamInterface<Trim> {};

TEST_P(HistoryTrimTest, DropsOnlyTheOldestEntryAndLeavesNoTemp) {
    const QByteArray count = GetParam().historyCount;
    QByteArray more;
    if (!count.isEmpty()) {
        more += "<key>HistoryCount</key><integer>" + count + "</integer>";
    }
    if (GetParam().staleTemp) {
        more += "<key>Temp</key><array><string>stale</string></array>";
    }
    openWithHistory(GetParam().elements, more);

    app().AddToHistory("iMacs", 99);

    std::vector<Entry> expected;
    for (qint64 index : GetParam().expectedIndexes) {
        expected.emplace_back("iMacs", index);
    }
    EXPECT_EQ(history(), expected);
    EXPECT_FALSE(hasTemp());
}

std::vector<qint64> indexesFrom(qint64 first, qint64 last) {
    std::vector<qint64> indexes;
    for (qint64 i = first; i <= last; ++i) {
        indexes.push_back(i);
    }
    indexes.push_back(99);
    return indexes;
}

INSTANTIATE_TEST_SUITE_P(
    HistoryCount, HistoryTrimTest,
    testing::Values(Trim{"FullAtTheDefaultOfFifteen", 15, {}, false, indexesFrom(1, 14)},
                    Trim{"BelowTheLimit", 3, "5", false, indexesFrom(0, 2)},
                    Trim{"FiveWhileFifteenAreStored", 15, "5", true, indexesFrom(1, 14)},
                    Trim{"Zero", 0, "0", true, {}}),
    [](const testing::TestParamInfo<Trim>& info) { return info.param.name; });

TEST_F(HistoryTest, ElementsWithoutTheirKeysAreCompletedByTheDuplicateTest) {
    test::writePreferences("<key>History</key><array><dict/></array>");
    app().prefs = std::make_unique<plist>(platform::Folders::preferencesFile());

    app().AddToHistory("iMacs", 0);

    EXPECT_EQ(history(), (std::vector<Entry>{{"", 0}, {"iMacs", 0}}));
}

}  // namespace
