// The purchase and coverage dates: how stored texts load, when a date is taken up, and
// which dates a save writes.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "EditorDatesFixture.h"
#include "store/plistDict.h"

namespace {

using test::EditorDatesTest;
using test::kToday;

const QString kWarning = "One or more dates were not recognized. Please confirm the dates. ";

struct DateCase {
    const char* name;
    const char* purchase;
    const char* coverage;
    const char* recurring;
    // Expected after the load: whether the date is unset, the date the picker holds.
    bool purchaseUnset;
    QDate purchaseShown;
    bool coverageUnset;
    QDate coverageShown;
    const char* warning;  // nullptr: hidden
    bool changed;
    // Expected in the entry after a save.
    const char* savedPurchase;
    const char* savedCoverage;
};

TEST_F(EditorDatesTest, StoredTextsLoadIntoThePickersAndSaveAsTheyWereTakenUp) {
    const DateCase cases[] = {
        {"both empty", "", "", "false", true, kToday, true, kToday, nullptr, false, "", ""},
        {"purchase recognised", "3/4/2021", "", "false", false, QDate(2021, 3, 4), true, kToday,
         nullptr, false, "3/4/2021", ""},
        {"purchase unrecognised", "soon", "", "false", false, kToday, true, kToday,
         "Purchase Date: soon. ", true, "6/1/2026", ""},
        {"coverage held by Recurring", "", "12/31/27", "true", true, kToday, false,
         QDate(2027, 12, 31), nullptr, false, "", "12/31/2027"},
        {"blanks only", "  ", " ", "false", false, kToday, false, kToday,
         "Purchase Date:   . Coverage End Date:  .", true, "6/1/2026", "6/1/2026"},
        {"coverage unrecognised", "", "31.12.2027", "false", true, kToday, false, kToday,
         "Coverage End Date: 31.12.2027.", true, "", "6/1/2026"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        plistDict* stored = addEntry({{"UUID", c.name}, {"ModelUUID", kPlain}});
        if (*c.purchase != '\0') {
            stored->SetString("PurchaseDate", c.purchase);
        }
        if (*c.coverage != '\0') {
            stored->SetString("CoverageEndDate", c.coverage);
        }
        stored->SetBoolean("CoverageIsRecurring", QString(c.recurring) == "true");
        MyModelWindow* window = open(entryCount() - 1);
        ASSERT_NE(window, nullptr);

        EXPECT_EQ(window->PurchaseDatePickerNS->isUnset(), c.purchaseUnset);
        EXPECT_EQ(window->PurchaseDatePickerNS->date(), c.purchaseShown);
        EXPECT_EQ(window->WarrantyEndPickerNS->isUnset(), c.coverageUnset);
        EXPECT_EQ(window->WarrantyEndPickerNS->date(), c.coverageShown);
        EXPECT_TRUE(window->PurchaseDatePickerNS->isEnabled());
        EXPECT_EQ(window->WarrantyEndPickerNS->isEnabled(), QString(c.recurring) == "false")
            << "Recurring holds the coverage end";
        EXPECT_EQ(!window->DateFormatError->isHidden(), c.warning != nullptr);
        if (c.warning != nullptr) {
            EXPECT_EQ(window->DateFormatError->text(), kWarning + c.warning);
        }
        EXPECT_EQ(window->ContentsChanged(), c.changed);
        EXPECT_TRUE(window->DateLoadComplete);

        ASSERT_TRUE(window->SaveEntry());
        plistDict* saved = entry(entryCount() - 1);
        EXPECT_EQ(saved->ReadText("PurchaseDate"), c.savedPurchase);
        EXPECT_EQ(saved->ReadText("CoverageEndDate"), c.savedCoverage);
        window->close();
        settle();
    }
}

TEST_F(EditorDatesTest, ARevertAfterASaveLoadsTheReplacedDateAsRecognised) {
    addEntry({{"UUID", "E1"}, {"PurchaseDate", "soon"}});
    MyModelWindow* window = open(0);
    ASSERT_TRUE(window->SaveEntry());
    window->RevertToSavedChanges();
    EXPECT_FALSE(!window->DateFormatError->isHidden());
    EXPECT_EQ(window->DateFormatError->text(), kWarning);
    EXPECT_FALSE(window->ContentsChanged());
    EXPECT_EQ(window->PurchaseDatePickerNS->date(), kToday);
}

TEST_F(EditorDatesTest, APressOpensTheCalendarAndOnlyAChosenDayIsRecorded) {
    auto* unloaded = new MyModelWindow;
    press(unloaded->PurchaseDatePickerNS);
    EXPECT_FALSE(calendarShown(unloaded->PurchaseDatePickerNS));
    EXPECT_FALSE(unloaded->PurchaseDatePickerNS->isEnabled());
    EXPECT_FALSE(unloaded->DatePurchaseSaveOnClose);
    EXPECT_FALSE(unloaded->ContentsChanged());
    delete unloaded;

    addEntry({{"UUID", "E1"}});
    MyModelWindow* window = open(0);
    kit::DatePicker* picker = window->PurchaseDatePickerNS;
    const std::function<void()> dismissals[] = {
        [&] { keyToCalendar(picker, Qt::Key_Escape); },
        [&] { picker->calendar()->close(); },  // a click elsewhere
    };
    for (const auto& dismiss : dismissals) {
        press(picker);
        ASSERT_TRUE(calendarShown(picker));
        EXPECT_EQ(calendarDay(picker), kToday);
        dismiss();
        EXPECT_FALSE(calendarShown(picker));
        EXPECT_TRUE(picker->isUnset());
        EXPECT_EQ(picker->shownText(), "Not set");
        EXPECT_FALSE(window->DatePurchaseSaveOnClose);
        EXPECT_FALSE(window->ContentsChanged());
    }

    press(picker);
    keyToCalendar(picker, Qt::Key_Left);
    keyToCalendar(picker, Qt::Key_Return);
    EXPECT_TRUE(picker->isEnabled());
    EXPECT_EQ(picker->shownText(), "May 31, 2026");
    EXPECT_TRUE(window->DatePurchaseSaveOnClose);
    EXPECT_TRUE(window->ContentsChanged());
    ASSERT_TRUE(window->SaveEntry());
    EXPECT_EQ(entry(0)->ReadText("PurchaseDate"), "5/31/2026");
    EXPECT_EQ(entry(0)->ReadText("CoverageEndDate"), "");

    // A revert forgets what was not saved.
    window->RevertToSavedChanges();
    EXPECT_TRUE(window->DatePurchaseSaveOnClose);  // the entry holds the date now
    EXPECT_FALSE(window->DateCoverageEndSaveOnClose);
    EXPECT_TRUE(window->WarrantyEndPickerNS->isUnset());
}

TEST_F(EditorDatesTest, AStoredDateIsClearedWithTheCalendarOrTheKeyboard) {
    const std::function<void(kit::DatePicker*)> ways[] = {
        [](kit::DatePicker* picker) {
            picker->showCalendar();
            QTest::mouseClick(picker->calendar()->clearButton(), Qt::LeftButton);
        },
        [](kit::DatePicker* picker) {
            picker->setFocus();
            picker->selectAll();
            QTest::keyClick(picker, Qt::Key_Backspace);
        },
        [](kit::DatePicker* picker) {
            picker->setFocus();
            picker->selectAll();
            QTest::keyClick(picker, Qt::Key_Delete);
        },
    };
    for (const auto& clear : ways) {
        addEntry({{"UUID", "E1"}, {"PurchaseDate", "3/4/2021"}, {"CoverageEndDate", "3/4/2024"}});
        MyModelWindow* window = open(entryCount() - 1);
        ASSERT_NE(window, nullptr);
        for (kit::DatePicker* picker :
             {window->PurchaseDatePickerNS, window->WarrantyEndPickerNS}) {
            clear(picker);
            QTRY_VERIFY(picker->isUnset());
            EXPECT_TRUE(picker->isEnabled());
            EXPECT_EQ(picker->shownText(), "Not set");
        }
        EXPECT_TRUE(window->ContentsChanged());

        // A cleared coverage date stays cleared through Recurring.
        window->CoverageIsRecurring->setChecked(true);
        window->CoverageIsRecurring->setChecked(false);
        EXPECT_TRUE(window->WarrantyEndPickerNS->isUnset());
        press(window->WarrantyEndPickerNS);
        EXPECT_TRUE(calendarShown(window->WarrantyEndPickerNS)) << "and can be set again";
        keyToCalendar(window->WarrantyEndPickerNS, Qt::Key_Escape);

        ASSERT_TRUE(window->SaveEntry());
        EXPECT_EQ(entry(entryCount() - 1)->ReadText("PurchaseDate"), "");
        EXPECT_EQ(entry(entryCount() - 1)->ReadText("CoverageEndDate"), "");
        window->close();
        settle();
    }
}

TEST_F(EditorDatesTest, AnUnsetCoverageEndOpensAYearAfterThePurchase) {
    addEntry({{"UUID", "E1"}, {"PurchaseDate", "3/4/2021"}});
    addEntry({{"UUID", "E2"}});
    MyModelWindow* purchased = open(0);
    press(purchased->WarrantyEndPickerNS);
    ASSERT_TRUE(calendarShown(purchased->WarrantyEndPickerNS));
    EXPECT_EQ(calendarDay(purchased->WarrantyEndPickerNS), QDate(2022, 3, 4));
    keyToCalendar(purchased->WarrantyEndPickerNS, Qt::Key_Escape);

    MyModelWindow* unknown = open(1);
    press(unknown->WarrantyEndPickerNS);
    ASSERT_TRUE(calendarShown(unknown->WarrantyEndPickerNS));
    EXPECT_EQ(calendarDay(unknown->WarrantyEndPickerNS), kToday);
}

TEST_F(EditorDatesTest, RecurringBlocksTheCoveragePressAndHoldsATakenUpDate) {
    addEntry({{"UUID", "E1"}});
    MyModelWindow* window = open(0);
    window->CoverageIsRecurring->setChecked(true);
    window->setContentsChanged(false);
    press(window->WarrantyEndPickerNS);
    EXPECT_FALSE(window->WarrantyEndPickerNS->isEnabled());
    EXPECT_FALSE(window->DateCoverageEndSaveOnClose);
    EXPECT_FALSE(window->ContentsChanged());

    // Off again: the picker takes a press, and stays unset until a day is chosen.
    window->CoverageIsRecurring->setChecked(false);
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_TRUE(window->WarrantyEndPickerNS->isEnabled());
    EXPECT_TRUE(window->WarrantyEndPickerNS->isUnset());
    EXPECT_FALSE(window->DateCoverageEndSaveOnClose);
    pressAndChoose(window->WarrantyEndPickerNS);
    EXPECT_TRUE(window->WarrantyEndPickerNS->isEnabled());

    // Taken up, then held: disabled, yet still saved.
    window->CoverageIsRecurring->setChecked(true);
    EXPECT_FALSE(window->WarrantyEndPickerNS->isEnabled());
    ASSERT_TRUE(window->SaveEntry());
    EXPECT_EQ(entry(0)->ReadText("CoverageEndDate"), "6/1/2026");
    EXPECT_TRUE(entry(0)->GetBoolean("CoverageIsRecurring"));
    window->CoverageIsRecurring->setChecked(false);
    EXPECT_TRUE(window->WarrantyEndPickerNS->isEnabled());
}

TEST_F(EditorDatesTest, ANewEntryNeverPressedSavesNoDateKeys) {
    addEntry({{"UUID", "E0"}, {"PurchaseDate", "3/4/2021"}, {"CoverageEndDate", "3/4/2024"}});
    MyModelWindow* window = openNew();
    EXPECT_TRUE(window->DateLoadComplete);
    for (kit::DatePicker* picker : {window->PurchaseDatePickerNS, window->WarrantyEndPickerNS}) {
        EXPECT_TRUE(picker->isEnabled());
        EXPECT_TRUE(picker->isUnset());
        press(picker);
        EXPECT_TRUE(calendarShown(picker)) << "takes a date";
        keyToCalendar(picker, Qt::Key_Escape);
    }
    ASSERT_TRUE(window->SaveEntry());
    EXPECT_FALSE(entry(1)->Exists("PurchaseDate"));
    EXPECT_FALSE(entry(1)->Exists("CoverageEndDate"));
}

TEST_F(EditorDatesTest, ThePickersKeepWithinTheirLimits) {
    addEntry({{"UUID", "E1"}, {"PurchaseDate", "1/1/1900"}, {"CoverageEndDate", "1/1/2400"}});
    MyModelWindow* window = open(0);
    for (kit::DatePicker* picker : {window->PurchaseDatePickerNS, window->WarrantyEndPickerNS}) {
        EXPECT_EQ(picker->minimumDate(), QDate(1976, 4, 1));
        EXPECT_EQ(picker->maximumDate(), QDate(2363, 10, 4));
    }
    EXPECT_EQ(window->PurchaseDatePickerNS->date(), QDate(1976, 4, 1));
    EXPECT_EQ(window->WarrantyEndPickerNS->date(), QDate(2363, 10, 4));
}

TEST_F(EditorDatesTest, CheckValidDateAnswersForTheTwoDateKeysOnly) {
    addEntry({{"UUID", "E1"}, {"PurchaseDate", "3/4/2021"}, {"SerialNumber", "3/4/2021"}});
    MyModelWindow* window = open(0);
    EXPECT_TRUE(window->CheckValidDate("purchasedate"));
    EXPECT_FALSE(window->CheckValidDate("CoverageEndDate"));
    EXPECT_FALSE(window->CheckValidDate("SerialNumber"));
}

}  // namespace
