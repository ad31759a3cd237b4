#include <gtest/gtest.h>

#include <functional>

#include "app/AppFixture.h"
#include "platform/Folders.h"
#include "store/plist.h"

namespace {

using test::AppTest;

// The application with only its preferences open, read from the given entries.
class PreferencesTest : public AppTest {
  protected:
    void openPreferences(const QByteArray& entries) {
        test::writePreferences(entries);
        app().prefs = std::make_unique<plist>(platform::Folders::preferencesFile());
    }
    plistDict* root() { return app().prefs->root(); }
};

struct TypedRead {
    const char* name;
    QByteArray entries;
    std::function<QString(Application&)> read;
    QString expected;
};

class TypedReadTest : public PreferencesTest, public testing::WithParamInterface<TypedRead> {};

TEST_P(TypedReadTest, GivesTheValueThePreferencesRulesName) {
    openPreferences(GetParam().entries);
    EXPECT_EQ(GetParam().read(app()), GetParam().expected);
}

QString number(qint64 value) {
    return QString::number(value);
}

QString yesNo(bool value) {
    return value ? "true" : "false";
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, TypedReadTest,
    testing::Values(
        TypedRead{"StringOfAnInteger", "<key>K</key><integer>-7</integer>",
                  [](Application& a) { return a.PreferencesGetString("K", "d"); }, "-7"},
        TypedRead{"StringOfABoolean", "<key>K</key><true/>",
                  [](Application& a) { return a.PreferencesGetString("K", "d"); }, "true"},
        TypedRead{"StringOfADictionary", "<key>K</key><dict/>",
                  [](Application& a) { return a.PreferencesGetString("K", "d"); }, ""},
        TypedRead{"StringIgnoresKeyCase", "<key>Currency</key><string>GBP</string>",
                  [](Application& a) { return a.PreferencesGetString("CURRENCY", "USD"); }, "GBP"},
        TypedRead{"IntegerOfADate", "<key>K</key><date>2020-01-01T00:00:00Z</date>",
                  [](Application& a) { return number(a.PreferencesGetInteger("K", 5)); }, "-1"},
        TypedRead{"IntegerOfADictionary", "<key>K</key><dict/>",
                  [](Application& a) { return number(a.PreferencesGetInteger("K", 5)); }, "0"},
        TypedRead{"IntegerOfAnArray", "<key>K</key><array/>",
                  [](Application& a) { return number(a.PreferencesGetInteger("K", 5)); }, "0"},
        TypedRead{"IntegerOfARealTruncates", "<key>K</key><real>-3.9</real>",
                  [](Application& a) { return number(a.PreferencesGetInteger("K", 5)); }, "-3"},
        TypedRead{"BooleanOfTheTextTrue", "<key>K</key><string>true</string>",
                  [](Application& a) { return yesNo(a.PreferencesGetBoolean("K", true)); },
                  "false"},
        TypedRead{"BooleanFalse", "<key>K</key><false/>",
                  [](Application& a) { return yesNo(a.PreferencesGetBoolean("K", true)); },
                  "false"}),
    [](const testing::TestParamInfo<TypedRead>& info) { return info.param.name; });

TEST_F(PreferencesTest, MissingKeysTakeTheFirstDefaultAndKeepIt) {
    openPreferences("");

    EXPECT_EQ(app().PreferencesGetString("IWSelectedSegmentName", "General"), "General");
    EXPECT_EQ(app().PreferencesGetString("IWSelectedSegmentName", "Notes"), "General");
    EXPECT_EQ(app().PreferencesGetInteger("HistoryCount", 15), 15);
    EXPECT_EQ(app().PreferencesGetInteger("HistoryCount", 3), 15);
    EXPECT_EQ(app().PreferencesGetString("HistoryCount", ""), "15");
    EXPECT_FALSE(app().PreferencesGetBoolean("HideVintageandObsolete", false));
    EXPECT_FALSE(app().PreferencesGetBoolean("HideVintageandObsolete", true));
    EXPECT_EQ(root()->GetType("HistoryCount"), "integer");
    EXPECT_EQ(root()->GetType("HideVintageandObsolete"), "boolean");
}

TEST_F(PreferencesTest, WritesKeepTheTypeAKeyWasStoredWith) {
    openPreferences("<key>Flag</key><string>true</string><key>Frames</key><dict/>");

    app().PreferencesSetBoolean("Flag", false);
    app().PreferencesSetInteger("Frames", 4);
    app().PreferencesSetInteger("Count", -42);
    app().PreferencesSetString("Count", "many");

    EXPECT_EQ(root()->GetType("Flag"), "string");
    EXPECT_EQ(app().PreferencesGetString("Flag", ""), "true");
    EXPECT_EQ(root()->GetType("Frames"), "dict");
    EXPECT_EQ(app().PreferencesGetInteger("Count", 0), -42);
}

TEST_F(AppTest, AKeyFirstReadDuringTheRunIsInTheFileAfterQuit) {
    test::writePreferences("");
    open();

    EXPECT_EQ(app().PreferencesGetString("Currency", "USD"), "USD");
    app().Event_Close();

    EXPECT_EQ(plist(platform::Folders::preferencesFile()).root()->GetString("Currency"), "USD");
}

}  // namespace
