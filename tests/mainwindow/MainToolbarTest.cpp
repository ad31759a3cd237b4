#include <gtest/gtest.h>

#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

#include "BuildSettings.h"
#include "MainWindowFixture.h"
#include "kit/ScriptedPrompts.h"
#include "mainwindow/NSToolbarMain.h"
#include "platform/DesktopServices.h"
#include "seams/Seams.h"
#include "shell/MenuHandlers.h"
#include "store/RememberedState.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

void clickSegment(kit::SegmentedControl* control, int segment) {
    auto* button = control->findChild<QToolButton*>(QStringLiteral("segment%1").arg(segment));
    ASSERT_NE(button, nullptr);
    button->click();
}

TEST(MainToolbar, ItemListsOnMacOS15AndLater) {
    const QString kFlexible = kit::Toolbar::FlexibleSpaceItemIdentifier;
    qputenv("VELLOTRIX_OS_VERSION", "15.0");
    NSToolbarMain toolbar;
    const QStringList expected{"Spacing",  "editor",  "Donate",  kFlexible,
                               "Category", kFlexible, "Summary", "searchfield"};
    EXPECT_EQ(toolbar.Event_toolbarDefaultItemIdentifiers(), expected);
    EXPECT_EQ(toolbar.Event_toolbarAllowedItemIdentifiers(), expected);
    EXPECT_EQ(toolbar.identifier(), "vellotrix.mainwindow.toolbar");
    ASSERT_NE(toolbar.BtInsightsItem, nullptr);
    EXPECT_TRUE(toolbar.BtInsightsItem->isItemHidden());
    EXPECT_EQ(toolbar.BtInsightsItem->toolTip(), "Show summary of your collection");
}

TEST(MainToolbar, ItemListsBeforeMacOS15HaveNoSummary) {
    const QString kFlexible = kit::Toolbar::FlexibleSpaceItemIdentifier;
    qputenv("VELLOTRIX_OS_VERSION", "14.6");
    NSToolbarMain toolbar;
    const QStringList expected{"Spacing",  "editor",  "Donate",     kFlexible,
                               "Category", kFlexible, "searchfield"};
    EXPECT_EQ(toolbar.Event_toolbarDefaultItemIdentifiers(), expected);
    EXPECT_EQ(toolbar.Event_toolbarAllowedItemIdentifiers(), expected);
    EXPECT_EQ(toolbar.BtInsights, nullptr);
    EXPECT_EQ(toolbar.BtInsightsItem, nullptr);
    EXPECT_EQ(toolbar.Event_itemForItemIdentifier("Summary"), nullptr);
}

TEST(MainToolbar, ItemsAreFoundIgnoringCase) {
    NSToolbarMain toolbar;
    const std::pair<QString, kit::ToolbarItem*> cases[] = {
        {"Donate", toolbar.BtDonateItem},
        {"donate", toolbar.BtDonateItem},
        {"DONATE", toolbar.BtDonateItem},
        {"SearchField", toolbar.SearchFieldItem},
        {"EDITOR", toolbar.BtEditorItem},
        {"category", toolbar.BtCategoryItem},
        {"summary", toolbar.BtInsightsItem},
        {"spacing", toolbar.BtSpacingItem},
        {"Search", nullptr},
        {"", nullptr},
        {kit::Toolbar::FlexibleSpaceItemIdentifier, nullptr},
    };
    for (const auto& [identifier, item] : cases) {
        EXPECT_EQ(toolbar.Event_itemForItemIdentifier(identifier), item)
            << identifier.toStdString();
        EXPECT_EQ(toolbar.itemForItemIdentifier(identifier), item) << identifier.toStdString();
    }
}

TEST(MainToolbar, ItemsCarryTheirLabelsAndControls) {
    NSToolbarMain toolbar;
    EXPECT_EQ(toolbar.BtEditorItem->label(), "Add / Remove");
    EXPECT_EQ(toolbar.BtEditorItem->toolTip(),
              "Add or remove a Smart Category or entry in My Models");
    EXPECT_EQ(toolbar.BtDonateItem->paletteLabel(), "Donate");
    EXPECT_EQ(toolbar.BtDonateItem->toolTip(), "Donate to support future development");
    EXPECT_EQ(toolbar.BtCategoryItem->label(), "");
    EXPECT_EQ(toolbar.BtCategory->segmentLabel(0), "Categories");
    EXPECT_EQ(toolbar.BtCategory->segmentLabel(1), "My Models");
    EXPECT_EQ(toolbar.BtCategory->trackingMode(), kit::SegmentedControl::TrackingMode::SelectOne);
    EXPECT_EQ(toolbar.BtSpacingItem->label(), "");
    EXPECT_EQ(toolbar.BtSpacingItem->paletteLabel(), "");
    EXPECT_EQ(toolbar.BtSpacingItem->toolTip(), "");
    EXPECT_TRUE(toolbar.BtSpacing->isHidden());
    EXPECT_FALSE(toolbar.BtSpacing->isEnabled());
    EXPECT_EQ(toolbar.SearchFieldItem->label(), "Search");
    EXPECT_EQ(toolbar.SearchFieldItem->minimumSize(), QSize(150, 23));
    EXPECT_EQ(toolbar.SearchFieldItem->maximumSize(), QSize(200, 23));
    EXPECT_FALSE(toolbar.SearchField->sendsWholeSearchString());
    EXPECT_TRUE(toolbar.SearchField->isEnabled());
    EXPECT_EQ(toolbar.BtEditor->trackingMode(), kit::SegmentedControl::TrackingMode::Momentary);
    EXPECT_EQ(toolbar.displayMode(), NSToolbarMain::DisplayMode::IconAndLabel);
}

TEST(MainToolbar, RemoveCanBeDisabledAloneAndAddStaysEnabled) {
    NSToolbarMain toolbar;
    EXPECT_TRUE(toolbar.BtEditor->isSegmentEnabled(0));
    EXPECT_TRUE(toolbar.BtEditor->isSegmentEnabled(1));
    toolbar.BtEditorRemoveEnabled(false);
    EXPECT_TRUE(toolbar.BtEditor->isSegmentEnabled(0));
    EXPECT_FALSE(toolbar.BtEditor->isSegmentEnabled(1));
    toolbar.SearchFieldEnabled(false);
    EXPECT_FALSE(toolbar.SearchField->isEnabled());
}

TEST(MainToolbar, SearchFieldRecentsMenuStartsFromTheSharedList) {
    InfoWindowMethods::SearchRecentStrings = {"PowerBook", "iMac"};
    NSToolbarSearchField field;
    InfoWindowMethods::SearchRecentStrings.clear();
    EXPECT_EQ(field.SearchMenu->title(), "Search Menu");
    EXPECT_EQ(field.maximumRecents(), 10);
    EXPECT_EQ(field.recentSearches(), QStringList({"PowerBook", "iMac"}));
    QStringList shown;
    for (QAction* item : field.searchMenu()->actions()) {
        if (item->isVisible()) {
            shown << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
    }
    EXPECT_EQ(shown,
              QStringList({"Recent Searches", "PowerBook", "iMac", "-", "Clear Recent Searches"}));

    NSToolbarSearchField empty;
    shown.clear();
    for (QAction* item : empty.searchMenu()->actions()) {
        if (item->isVisible()) {
            shown << item->text();
        }
    }
    EXPECT_EQ(shown, QStringList({"No Recent Searches"}));
}

// The two segmented controls of the toolbar, acting on the open main window.
class ToolbarActionsTest : public test::MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        seams::registry().NewSmartCategory = [this] { ++newSmartCategory; };
        for (const char* text : {"All Models", "Current Models", "This Mac"}) {
            window()->clist->addRow(QStringList{text, ""});
        }
        for (const char* text : {"My Models", "Recents"}) {
            window()->mmlist->addRow(QStringList{text, ""});
        }
    }
    void TearDown() override {
        seams::registry().NewSmartCategory = nullptr;
        MainWindowTest::TearDown();
    }

    int newSmartCategory = 0;
};

TEST_F(ToolbarActionsTest, DonateSaysWhenNoProgramOpensThePage) {
    kit::ScriptedPrompts prompts;
    prompts.answerAlert(kit::AlertButton::Action);
    QList<QUrl> asked;
    platform::DesktopServices::setOpener([&](const QUrl& address) {
        asked << address;
        return false;
    });

    window()->MainToolbar->BtDonate->click();
    platform::DesktopServices::setOpener({});

    EXPECT_EQ(asked, QList<QUrl>{QUrl(QString::fromUtf8(build_settings::kDonateUrl))});
    ASSERT_EQ(prompts.alerts().size(), 1u);
    EXPECT_EQ(prompts.alerts()[0].message, QString("The link “%1” cannot be opened.")
                                               .arg(QString::fromUtf8(build_settings::kDonateUrl)));
}

TEST_F(ToolbarActionsTest, AddWithNoRememberedListOpensANewSmartCategory) {
    clickSegment(window()->MainToolbar->BtEditor, 0);
    EXPECT_EQ(newSmartCategory, 1);
    EXPECT_EQ(location()->GetString("LastList"), "Categories");
}

TEST_F(ToolbarActionsTest, AddWhileMyModelsIsActiveInAnyCaseMakesNoSmartCategory) {
    location()->SetString("LastList", "my models");
    clickSegment(window()->MainToolbar->BtEditor, 0);
    EXPECT_EQ(newSmartCategory, 0);
}

// Add stays disabled while the window it would open is not part of the program.
TEST_F(ToolbarActionsTest, AddIsEnabledOnlyWhileItsWindowIsThere) {
    MainWindow* w = window();
    EXPECT_TRUE(w->MainToolbar->BtEditor->isSegmentEnabled(0));
    const auto addDisabled = [w] { return !w->MainToolbar->BtEditor->isSegmentEnabled(0); };
    seams::registry().NewMyModelWindow = nullptr;
    clickSegment(w->MainToolbar->BtCategory, 1);
    EXPECT_TRUE(test::waitUntil(addDisabled)) << "no My Models editor";
    seams::registry().NewSmartCategory = nullptr;
    clickSegment(w->MainToolbar->BtCategory, 0);
    EXPECT_TRUE(test::waitUntil([w] { return !w->UpdateCategories->isActive(); }));
    EXPECT_TRUE(addDisabled()) << "no Smart Category editor";
}

// Add in My Models and File > New My Model both start an entry of no specific model.
TEST_F(ToolbarActionsTest, AddInMyModelsAndFileNewMyModelStartANewEntry) {
    QStringList started;
    seams::registry().NewMyModelWindow = [&started](bool hasModel, const QString& uuid) {
        started << QStringLiteral("%1 %2").arg(hasModel).arg(uuid);
    };
    MainWindow* w = window();
    clickSegment(w->MainToolbar->BtCategory, 1);
    EXPECT_TRUE(test::waitUntil([w] { return !w->UpdateCategories->isActive(); }));
    ASSERT_TRUE(w->MainToolbar->BtEditor->isSegmentEnabled(0));
    clickSegment(w->MainToolbar->BtEditor, 0);
    EXPECT_TRUE(menuHandlerTargetOf(w)->handleMenu("FileNewMyModel", 0));
    seams::registry().NewMyModelWindow = nullptr;
    EXPECT_EQ(started, QStringList({"0 ", "0 "}));
    EXPECT_EQ(newSmartCategory, 0);
}

TEST_F(ToolbarActionsTest, SwitchingToMyModelsWithNoRememberedRowSelectsTheFirst) {
    MainWindow* w = window();
    clickSegment(w->MainToolbar->BtCategory, 1);
    EXPECT_EQ(w->CategoriesPanel->currentIndex(), 1);
    EXPECT_EQ(location()->GetString("LastList"), "My Models");
    EXPECT_TRUE(location()->Exists("LastSelectionMM"));
    EXPECT_EQ(location()->GetInteger("LastSelectionMM", 99), 0);
    EXPECT_EQ(w->mmlist->selectedRow(), 0);
}

TEST_F(ToolbarActionsTest, SwitchingToCategoriesSelectsTheRememberedRow) {
    // Row -1 (none), a row of the list, and a row the list no longer has.
    const std::pair<qint64, int> cases[] = {{-1, 0}, {2, 2}, {500, 0}};
    MainWindow* w = window();
    for (const auto& [remembered, selected] : cases) {
        location()->SetString("LastList", "My Models");
        w->CategoriesPanel->setCurrentIndex(1);
        location()->SetInteger("LastSelection", remembered);
        clickSegment(w->MainToolbar->BtCategory, 0);
        EXPECT_EQ(w->CategoriesPanel->currentIndex(), 0);
        EXPECT_EQ(location()->GetString("LastList"), "Categories");
        EXPECT_EQ(w->clist->selectedRow(), selected) << remembered;
    }
}

TEST_F(ToolbarActionsTest, SwitchingRunsTheListsChangeHandling) {
    MainWindow* w = window();
    QSignalSpy changes(w->clist, &kit::ListBox::Change);
    clickSegment(w->MainToolbar->BtCategory, 0);
    EXPECT_EQ(changes.count(), 1);
}

}  // namespace
