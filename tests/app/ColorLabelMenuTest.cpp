#include <gtest/gtest.h>

#include <QAction>

#include "app/AppCoreFixture.h"
#include "platform/Folders.h"
#include "store/plist.h"

namespace {

const QStringList kDefaultNames{"None", "-", "Red", "Orange", "Yellow", "Green", "Blue", "Purple"};

QByteArray savedLabels(const QStringList& names) {
    QByteArray array = "<key>ColorLabels</key><array>";
    for (const QString& name : names) {
        array += "<dict><key>Name</key><string>" + name.toUtf8() + "</string></dict>";
    }
    return array + "</array>";
}

class ColorLabelMenuTest : public test::AppCoreTest {
  protected:
    // The label items after the template, in menu order.
    QStringList itemTexts() {
        QStringList texts;
        const MenuItem* submenu = bar().findItem("ColorLabel");
        for (int i = 0; i < submenu->count(); ++i) {
            if (submenu->child(i)->index() > 0) {
                texts << submenu->child(i)->text();
            }
        }
        return texts;
    }

    QStringList storedNames() {
        QStringList names;
        plistDict* labels = prefsRoot()->child("ColorLabels");
        for (qint64 i = 0; i < labels->count(); ++i) {
            names << labels->index(i)->GetString("Name");
        }
        return names;
    }

    QList<int> markedLabels() {
        QList<int> marked;
        for (const MenuItem* item : bar().members("ColorLabelMenu")) {
            if (item->hasCheckMark()) {
                marked << item->index();
            }
        }
        return marked;
    }

    void loadWith(const QByteArray& preferences) {
        openPreferences(preferences);
        bar();
        app().LoadLabelMenu();
    }
};

TEST_F(ColorLabelMenuTest, AFirstStartShowsTheDefaultsAndQuittingStoresThem) {
    loadWith("");

    EXPECT_EQ(itemTexts(), kDefaultNames);
    EXPECT_TRUE(bar().findMember("ColorLabelMenu", 2)->isSeparator());
    EXPECT_FALSE(bar().findMember("ColorLabelMenu", 3)->isSeparator());

    app().SaveLabelMenu();

    EXPECT_EQ(storedNames(), kDefaultNames);
    EXPECT_EQ(bar().findMember("ColorLabelMenu", 0), nullptr) << "the template is gone";
}

TEST_F(ColorLabelMenuTest, LoadingAgainReplacesTheItems) {
    loadWith(savedLabels({"None", "-", "Rot"}));
    app().LoadLabelMenu();

    EXPECT_EQ(itemTexts(),
              (QStringList{"None", "-", "Rot", "Orange", "Yellow", "Green", "Blue", "Purple"}));
    EXPECT_TRUE(bar().findMember("ColorLabelMenu", 2)->isSeparator());
}

struct SavedCase {
    const char* name;
    QByteArray preferences;
    QStringList items;
};

class SavedLabelsTest : public ColorLabelMenuTest, public testing::WithParamInterface<SavedCase> {};

TEST_P(SavedLabelsTest, GiveTheItemsAndAreStoredAgainAsShown) {
    loadWith(GetParam().preferences);

    EXPECT_EQ(itemTexts(), GetParam().items);
    app().SaveLabelMenu();
    EXPECT_EQ(storedNames(), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Saved, SavedLabelsTest,
    testing::Values(
        SavedCase{"RenamedLabel",
                  savedLabels({"None", "-", "Crimson & Co", "Orange", "Yellow", "Green", "Blue",
                               "Purple"}),
                  {"None", "-", "Crimson & Co", "Orange", "Yellow", "Green", "Blue", "Purple"}},
        SavedCase{"NineEntries", savedLabels(kDefaultNames + QStringList{"Grey"}),
                  kDefaultNames + QStringList{"Grey"}},
        SavedCase{"FewerThanEightArePaddedWithTheDefaults",
                  savedLabels({"None", "-", "Rot"}),
                  {"None", "-", "Rot", "Orange", "Yellow", "Green", "Blue", "Purple"}},
        SavedCase{"EmptyArray", "<key>ColorLabels</key><array></array>", kDefaultNames},
        SavedCase{"NotAnArray", "<key>ColorLabels</key><string>Red</string>", kDefaultNames},
        SavedCase{"EntryWithoutName",
                  "<key>ColorLabels</key><array><dict><key>Name</key><string>None</string>"
                  "</dict><dict><key>Other</key><string>x</string></dict></array>",
                  {"None", "", "Red", "Orange", "Yellow", "Green", "Blue", "Purple"}}),
    [](const testing::TestParamInfo<SavedCase>& info) { return info.param.name; });

TEST_F(ColorLabelMenuTest, ANinthItemIsNoLabel) {
    loadWith(savedLabels(kDefaultNames + QStringList{"Grey"}));

    EXPECT_EQ(app().ApplyLabels(9), QColor(0, 0, 0));
    EXPECT_TRUE(markedLabels().isEmpty());
}

struct ApplyCase {
    int label;
    QList<int> marked;
    QColor color;
};

class ApplyLabelsTest : public ColorLabelMenuTest, public testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyLabelsTest, MarksTheLabelsItemAndGivesItsColour) {
    loadWith("");
    app().ApplyLabels(4);

    EXPECT_EQ(app().ApplyLabels(GetParam().label), GetParam().color);
    EXPECT_EQ(markedLabels(), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, ApplyLabelsTest,
    testing::Values(ApplyCase{1, {1}, QColor(204, 204, 204)},
                    ApplyCase{3, {3}, QColor(255, 78, 78)}, ApplyCase{4, {4}, QColor(244, 169, 71)},
                    ApplyCase{5, {5}, QColor(236, 220, 76)},
                    ApplyCase{6, {6}, QColor(178, 217, 75)},
                    ApplyCase{7, {7}, QColor(45, 162, 255)},
                    ApplyCase{8, {8}, QColor(191, 137, 215)}, ApplyCase{2, {}, QColor(0, 0, 0)},
                    ApplyCase{0, {}, QColor(0, 0, 0)}, ApplyCase{9, {}, QColor(0, 0, 0)}),
    [](const testing::TestParamInfo<ApplyCase>& info) {
        return "Label" + std::to_string(info.param.label);
    });

TEST_F(ColorLabelMenuTest, TheTitleIsTheCurrentNameOfTheMarkedLabel) {
    loadWith("");
    EXPECT_EQ(app().LabelMenuTitle(), "");

    app().ApplyLabelBadge(5);
    EXPECT_EQ(app().LabelMenuTitle(), "Yellow");
    bar().findMember("ColorLabelMenu", 5)->setText("Lemon");
    EXPECT_EQ(app().LabelMenuTitle(), "Lemon");

    app().ApplyLabelBadge(0);
    EXPECT_EQ(app().LabelMenuTitle(), "");
}

TEST_F(ColorLabelMenuTest, SavingBeforeTheMenuWasBuiltKeepsTheStoredNames) {
    openPreferences(savedLabels({"None", "-", "Crimson"}));
    bar();

    app().SaveLabelMenu();

    EXPECT_EQ(storedNames(), QStringList({"None", "-", "Crimson"}));
}

// Start-up builds the submenu from the preferences file and quitting writes it back.
TEST_F(ColorLabelMenuTest, NamesSurviveARun) {
    test::writePreferences(
        savedLabels({"None", "-", "Crimson", "Orange", "Yellow", "Green", "Blue", "Purple"}));
    bar();
    connectProgram();

    open();
    EXPECT_EQ(itemTexts()[2], "Crimson");
    EXPECT_FALSE(bar().findMember("ColorLabelMenu", 0)->isVisible());
    bar().findMember("ColorLabelMenu", 4)->setText("Amber");
    app().Event_Close();
    finishLoading();

    plist saved(platform::Folders::preferencesFile());
    plistDict* labels = saved.root()->child("ColorLabels");
    ASSERT_EQ(labels->count(), 8);
    EXPECT_EQ(labels->index(2)->GetString("Name"), "Crimson");
    EXPECT_EQ(labels->index(3)->GetString("Name"), "Amber");
}

}  // namespace
