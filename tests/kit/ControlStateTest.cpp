#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <memory>

#include "kit/ControlState.h"
#include "store/VXError.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

std::unique_ptr<QTreeWidget> makeList(const QString& name, int columns,
                                      const QList<QStringList>& rows = {}) {
    auto list = std::make_unique<QTreeWidget>();
    list->setObjectName(name);
    list->setColumnCount(columns);
    for (const QStringList& cells : rows) {
        new QTreeWidgetItem(list.get(), cells);
    }
    return list;
}

std::unique_ptr<QComboBox> makeMenu(const QString& name, const QStringList& items = {}) {
    auto menu = std::make_unique<QComboBox>();
    menu->setObjectName(name);
    menu->addItems(items);
    return menu;
}

QList<QStringList> rowsOf(const QTreeWidget& list) {
    QList<QStringList> rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.columnCount(); ++column) {
            cells.append(list.topLevelItem(row)->text(column));
        }
        rows.append(cells);
    }
    return rows;
}

QList<int> selectedRows(const QTreeWidget& list) {
    QList<int> rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        if (list.topLevelItem(row)->isSelected()) {
            rows.append(row);
        }
    }
    return rows;
}

QStringList strings(plistDict* array) {
    QStringList values;
    for (qint64 i = 0; i < array->count(); ++i) {
        values.append(array->GetValueNoDefault(QString::number(i)));
    }
    return values;
}

class ControlStateTest : public testing::Test {
  protected:
    void SetUp() override {
        path = test::TestEnvironment::temporaryFolder() + QStringLiteral("/state.plist");
        document = std::make_unique<plist>(path);
    }

    plistDict& node() { return *document->root()->child(QStringLiteral("Controls")); }

    // Writes the document and reads it back from its file.
    void saveAndReopen() {
        ASSERT_TRUE(document->Save());
        document = std::make_unique<plist>(path);
    }

    QString path;
    std::unique_ptr<plist> document;
};

}  // namespace

TEST_F(ControlStateTest, AListBoxRoundTripsThroughASavedDocument) {
    auto stored = makeList("models", 3, {{"iMac", "2019", "27"}, {"eMac", "2002", "17"}});
    stored->topLevelItem(1)->setSelected(true);
    kit::SetListbox(node(), stored.get());

    plistDict* entry = node().child("models.-1");
    EXPECT_EQ(entry->GetValueNoDefault("default"), QStringLiteral("eMac"));
    ASSERT_EQ(entry->child("elements")->count(), 2);
    EXPECT_EQ(strings(entry->child("elements")->index(1)), (QStringList{"eMac", "2002", "17"}));

    saveAndReopen();
    auto restored = makeList("models", 3);
    kit::GetListbox(node(), restored.get(), true);
    EXPECT_EQ(rowsOf(*restored), rowsOf(*stored));
    EXPECT_EQ(selectedRows(*restored), QList<int>{1});
}

TEST_F(ControlStateTest, AOneColumnListStoresOneStringPerRow) {
    auto list = makeList("links", 1, {{"Apple"}, {"Support"}});
    list->topLevelItem(0)->setSelected(true);
    kit::SetListbox(node(), list.get());
    EXPECT_EQ(node().child("links.-1")->GetValueNoDefault("default"), QStringLiteral("Apple"));
    EXPECT_EQ(strings(node().child("links.-1")->child("elements")),
              (QStringList{"Apple", "Support"}));

    auto empty = makeList("empty", 1);
    kit::SetListbox(node(), empty.get());
    EXPECT_EQ(node().child("empty.-1")->GetValueNoDefault("default"), QString());
    EXPECT_EQ(node().child("empty.-1")->GetType("elements"), QStringLiteral("array"));
    EXPECT_EQ(node().child("empty.-1")->child("elements")->count(), 0);
}

TEST_F(ControlStateTest, StoringAgainRebuildsTheWholeEntry) {
    auto list = makeList("models", 1, {{"a"}, {"b"}, {"c"}});
    kit::SetListbox(node(), list.get());
    delete list->topLevelItem(1);
    kit::SetListbox(node(), list.get());
    EXPECT_EQ(strings(node().child("models.-1")->child("elements")), (QStringList{"a", "c"}));
}

TEST_F(ControlStateTest, StoredCellsFitTheColumnsOfTheRestoredList) {
    auto stored = makeList("models", 3, {{"a", "b", "c"}, {"d", "e", "f"}});
    kit::SetListbox(node(), stored.get());

    auto narrower = makeList("models", 2);
    kit::GetListbox(node(), narrower.get(), false);
    EXPECT_EQ(rowsOf(*narrower), (QList<QStringList>{{"a", "b"}, {"d", "e"}}));

    auto wider = makeList("models", 4);
    kit::GetListbox(node(), wider.get(), false);
    EXPECT_EQ(rowsOf(*wider), (QList<QStringList>{{"a", "b", "c", ""}, {"d", "e", "f", ""}}));
}

TEST_F(ControlStateTest, RestoringTheSelectionMatchesTheFirstCellIgnoringCase) {
    struct Case {
        const char* name;
        QString storedSelection;
        bool restoreSelection;
        QList<int> expected;
    };
    const QList<Case> cases{
        {"not asked", "iMac", false, {}},         {"last of two matches", "iMac", true, {2}},
        {"other letter case", "EMAC", true, {1}}, {"no match", "Lisa", true, {}},
        {"empty selection text", "", true, {3}},
    };
    for (const Case& c : cases) {
        plistDict* entry = node().child("models.-1");
        entry->SetString("default", c.storedSelection);
        if (!entry->Exists("elements")) {
            entry->AddArray("elements");
            for (const QString text : {"iMac", "eMac", "imac", ""}) {
                entry->child("elements")->AppendArray();
                entry->child("elements")
                    ->index(entry->child("elements")->indexOf())
                    ->AppendString(text);
            }
        }
        auto list = makeList("models", 2);
        kit::GetListbox(node(), list.get(), c.restoreSelection);
        EXPECT_EQ(selectedRows(*list), c.expected) << c.name;
    }
}

TEST_F(ControlStateTest, RestoringWithNothingStoredStoresTheEmptyControl) {
    auto list = makeList("models", 2);
    auto menu = makeMenu("colour");
    for (int pass = 0; pass < 2; ++pass) {
        kit::GetListbox(node(), list.get(), true);
        kit::GetPopup(node(), menu.get(), true);
    }
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(menu->count(), 0);
    for (const QString key : {"models.-1", "colour.-1"}) {
        EXPECT_EQ(node().child(key)->GetValueNoDefault("default"), QString()) << key.toStdString();
        EXPECT_EQ(node().child(key)->child("elements")->count(), 0) << key.toStdString();
    }
}

TEST_F(ControlStateTest, RestoringIntoAListWithRowsLeavesThoseRowsAlone) {
    auto stored = makeList("models", 2, {{"iMac", "2019"}});
    stored->topLevelItem(0)->setSelected(true);
    kit::SetListbox(node(), stored.get());

    auto list = makeList("models", 2, {{"Lisa", "1983"}});
    kit::GetListbox(node(), list.get(), true);
    EXPECT_EQ(rowsOf(*list), (QList<QStringList>{{"Lisa", "1983"}, {"iMac", "2019"}}));
    EXPECT_EQ(selectedRows(*list), QList<int>{1});
}

TEST_F(ControlStateTest, RowsStoredWithOneColumnCannotFillSeveralColumns) {
    auto stored = makeList("models", 1, {{"iMac"}, {"eMac"}});
    kit::SetListbox(node(), stored.get());

    auto wide = makeList("models", 2);
    EXPECT_THROW(kit::GetListbox(node(), wide.get(), false), VXError);
    EXPECT_EQ(wide->topLevelItemCount(), 1);

    auto cellsStored = makeList("cells", 2, {{"a", "b"}});
    kit::SetListbox(node(), cellsStored.get());
    auto narrow = makeList("cells", 1);
    kit::GetListbox(node(), narrow.get(), false);
    EXPECT_EQ(rowsOf(*narrow), QList<QStringList>{{""}});
    EXPECT_TRUE(document->error());
}

TEST_F(ControlStateTest, APopupMenuRoundTripsThroughASavedDocument) {
    auto stored = makeMenu("condition", {"New", "Good", "Fair"});
    stored->setCurrentIndex(1);
    kit::SetPopup(node(), stored.get());
    EXPECT_EQ(node().child("condition.-1")->GetValueNoDefault("default"), QStringLiteral("Good"));

    saveAndReopen();
    auto restored = makeMenu("condition");
    kit::GetPopup(node(), restored.get(), true);
    EXPECT_EQ(restored->count(), 3);
    EXPECT_EQ(restored->itemText(2), QStringLiteral("Fair"));
    EXPECT_EQ(restored->currentIndex(), 1);

    auto untouched = makeMenu("condition");
    kit::GetPopup(node(), untouched.get(), false);
    EXPECT_EQ(untouched->count(), 3);
    EXPECT_EQ(untouched->currentIndex(), -1);
}

TEST_F(ControlStateTest, AppendAddsANewNumberedElementEachTime) {
    document->root()->AddArray("Saved");
    plistDict* array = document->root()->child("Saved");
    array->AppendString("first");
    array->AppendString("second");

    auto list = makeList("models", 1, {{"iMac"}});
    auto menu = makeMenu("colour", {"Red"});
    kit::AppendListbox(*array, list.get());
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{"eMac"}));
    kit::AppendListbox(*array, list.get());
    kit::AppendPopup(*array, menu.get());

    ASSERT_EQ(array->count(), 5);
    ASSERT_NE(array->index(2), nullptr);
    EXPECT_EQ(strings(array->index(2)->child("elements")), QStringList{"iMac"});
    EXPECT_EQ(strings(array->index(3)->child("elements")), (QStringList{"iMac", "eMac"}));
    EXPECT_EQ(strings(array->index(4)->child("elements")), QStringList{"Red"});

    saveAndReopen();
    array = document->root()->child("Saved");
    ASSERT_EQ(array->count(), 5);
    EXPECT_EQ(array->index(3)->GetValueNoDefault("default"), QString());
}

TEST_F(ControlStateTest, AppendingToANodeThatIsNoArrayStoresNothing) {
    auto list = makeList("models", 1, {{"iMac"}});
    auto menu = makeMenu("colour", {"Red"});
    const QStringList items{"a"};
    const std::function<void()> appends[] = {
        [&] { kit::AppendListbox(node(), list.get()); },
        [&] { kit::AppendPopup(node(), menu.get()); },
        [&] { kit::AppendList(node(), items, 0, 0); },
    };
    for (const auto& append : appends) {
        append();
        EXPECT_TRUE(document->error());
        EXPECT_EQ(document->errorMessage(), QStringLiteral("Controls is not an array"));
        EXPECT_EQ(node().count(), 0);
    }
}

TEST_F(ControlStateTest, SetListStoresAClampedStretchOfTheStrings) {
    struct Case {
        const char* name;
        QStringList items;
        int first;
        int last;
        QStringList expected;
    };
    const QStringList abc{"a", "b", "c"};
    const QList<Case> cases{
        {"middle", abc, 1, 2, {"b", "c"}},
        {"first above the last element", abc, 5, 1, {"a", "b"}},
        {"last above the last element", abc, 1, 9, {"b", "c"}},
        {"last below first", abc, 2, 1, {}},
        {"no strings", {}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        kit::SetList(node(), "Names", c.items, c.first, c.last);
        EXPECT_EQ(node().GetType("Names"), QStringLiteral("array")) << c.name;
        EXPECT_EQ(strings(node().child("Names")), c.expected) << c.name;
    }
}

TEST_F(ControlStateTest, GetListReadsTheStringsZeroOrOneBased) {
    kit::SetList(node(), "Names", {"", "x", "y"}, 1, 2);
    saveAndReopen();

    QStringList items{"old"};
    kit::GetList(node(), "Names", items, 0);
    EXPECT_EQ(items, (QStringList{"x", "y"}));
    kit::GetList(node(), "Names", items, 1);
    EXPECT_EQ(items, (QStringList{"", "x", "y"}));

    kit::GetList(node(), "Missing", items, 0);
    EXPECT_TRUE(items.isEmpty());
    kit::GetList(node(), "Missing", items, 1);
    EXPECT_EQ(items, QStringList{""});
    EXPECT_EQ(node().GetType("Missing"), QStringLiteral("dict"));
}

TEST_F(ControlStateTest, ANegativeFirstIndexIsRefusedBeforeAnythingChanges) {
    kit::SetList(node(), "Names", {"kept"}, 0, 0);
    EXPECT_THROW(kit::SetList(node(), "Names", {"a", "b"}, -1, 1), VXError);
    EXPECT_EQ(strings(node().child("Names")), QStringList{"kept"});

    document->root()->AddArray("Saved");
    plistDict* array = document->root()->child("Saved");
    EXPECT_THROW(kit::AppendList(*array, {"a"}, -1, 0), VXError);
    EXPECT_EQ(array->count(), 0);

    kit::SetList(node(), "Names", {"a"}, -2, -3);
    EXPECT_EQ(node().child("Names")->count(), 0);
}

TEST_F(ControlStateTest, AppendListAddsOneArrayOfTheChosenStrings) {
    document->root()->AddArray("Saved");
    plistDict* array = document->root()->child("Saved");
    array->AppendString("zero");
    array->AppendString("one");
    kit::AppendList(*array, {"a", "b", "c"}, 1, 5);
    ASSERT_EQ(array->count(), 3);
    EXPECT_EQ(strings(array->index(2)), (QStringList{"b", "c"}));
}

TEST_F(ControlStateTest, SimpleControlsRoundTripUnderTheirNames) {
    QLineEdit field;
    field.setObjectName("serial");
    field.setText("C02XL0GZJGH5");
    QLabel label;
    label.setObjectName("caption");
    label.setText("Purchased");
    QCheckBox box;
    box.setObjectName("archived");
    box.setChecked(true);
    QWidget group;
    auto* good = new QRadioButton(&group);
    auto* fair = new QRadioButton(&group);
    good->setObjectName("good");
    fair->setObjectName("fair");
    fair->setChecked(true);

    kit::SetEditField(node(), &field);
    kit::SetStaticText(node(), &label);
    kit::SetCheckbox(node(), &box);
    kit::SetRadio(node(), good);
    kit::SetRadio(node(), fair);
    EXPECT_EQ(node().GetType("serial"), QStringLiteral("string"));
    EXPECT_EQ(node().GetType("archived"), QStringLiteral("boolean"));
    saveAndReopen();

    field.clear();
    label.clear();
    box.setChecked(false);
    good->setChecked(true);
    kit::GetEditField(node(), &field);
    kit::GetStaticText(node(), &label);
    kit::GetCheckbox(node(), &box);
    kit::GetRadio(node(), good);
    kit::GetRadio(node(), fair);
    EXPECT_EQ(field.text(), QStringLiteral("C02XL0GZJGH5"));
    EXPECT_EQ(label.text(), QStringLiteral("Purchased"));
    EXPECT_TRUE(box.isChecked());
    EXPECT_FALSE(good->isChecked());
    EXPECT_TRUE(fair->isChecked());
}

TEST_F(ControlStateTest, RestoringFalseUnchecksEvenTheCheckedRadioButtonOfAGroup) {
    QWidget group;
    auto* good = new QRadioButton(&group);
    auto* fair = new QRadioButton(&group);
    good->setObjectName("good");
    fair->setObjectName("fair");
    kit::SetRadio(node(), good);
    kit::SetRadio(node(), fair);

    fair->setChecked(true);
    kit::GetRadio(node(), good);
    kit::GetRadio(node(), fair);
    EXPECT_FALSE(good->isChecked());
    EXPECT_FALSE(fair->isChecked());
    EXPECT_TRUE(fair->autoExclusive());

    good->setChecked(true);
    EXPECT_FALSE(fair->isChecked());
}

TEST_F(ControlStateTest, RestoringASimpleControlWithNothingStoredStoresItsState) {
    QLineEdit field;
    field.setObjectName("notes");
    field.setText("as typed");
    QCheckBox box;
    box.setObjectName("tabs");
    box.setChecked(true);
    kit::GetEditField(node(), &field);
    kit::GetCheckbox(node(), &box);
    EXPECT_EQ(field.text(), QStringLiteral("as typed"));
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(node().GetValueNoDefault("notes"), QStringLiteral("as typed"));
    EXPECT_EQ(node().GetValueNoDefault("tabs"), QStringLiteral("true"));
}

TEST_F(ControlStateTest, ListKeysCarryTheIndexWhileSimpleControlsShareTheirName) {
    auto list = makeList("item", 1, {{"row"}});
    QLineEdit first;
    QLineEdit second;
    first.setObjectName("item");
    second.setObjectName("item");
    kit::setControlIndex(&first, 0);
    kit::setControlIndex(&second, 1);
    first.setText("first");
    second.setText("second");

    kit::SetListbox(node(), list.get());
    kit::SetEditField(node(), &first);
    kit::SetEditField(node(), &second);
    EXPECT_EQ(node().GetValueNoDefault("item"), QStringLiteral("second"));
    EXPECT_EQ(node().GetType("item.-1"), QStringLiteral("dict"));

    auto inArray = makeList("item", 1, {{"row"}});
    kit::setControlIndex(inArray.get(), 3);
    kit::SetListbox(node(), inArray.get());
    EXPECT_TRUE(node().Exists("item.3"));
}

TEST_F(ControlStateTest, StoredValuesOfAnotherTypeAreRefusedAndRecorded) {
    node().SetBoolean("serial", true);
    node().AddChild("caption");
    node().SetString("archived", "yes");
    QLineEdit field;
    field.setObjectName("serial");
    field.setText("typed");
    QLabel label;
    label.setObjectName("caption");
    label.setText("shown");
    QCheckBox box;
    box.setObjectName("archived");
    box.setChecked(true);

    kit::SetEditField(node(), &field);
    EXPECT_TRUE(document->error());
    EXPECT_EQ(node().GetValueNoDefault("serial"), QStringLiteral("true"));

    kit::GetStaticText(node(), &label);
    EXPECT_EQ(label.text(), QString());
    EXPECT_TRUE(document->error());

    kit::GetCheckbox(node(), &box);
    EXPECT_FALSE(box.isChecked());
    EXPECT_TRUE(document->error());
}

TEST_F(ControlStateTest, AMissingControlIsRefusedBeforeAnythingIsStored) {
    EXPECT_THROW(kit::SetListbox(node(), nullptr), VXError);
    EXPECT_THROW(kit::GetPopup(node(), nullptr, true), VXError);
    EXPECT_THROW(kit::GetEditField(node(), nullptr), VXError);
    EXPECT_THROW(kit::SetRadio(node(), nullptr), VXError);
    EXPECT_EQ(node().count(), 0);
}
