// Which menu items the main window makes available, from the sidebar and the lists.
#include <gtest/gtest.h>

#include "CommandsFixture.h"
#include "mainwindow/MainWindow.h"
#include "seams/Seams.h"

namespace {

class MenuEnabling : public test::CommandsTest {
  protected:
    void SetUp() override {
        CommandsTest::SetUp();
        recordWindows();
        addSmartCategory("Fast Macs", "0123456789abcdef0123456789abcdef");
        prefs()->child("Groups")->SetBoolean("Smart Categories", true);
        catalog.addModel("iMacs", {{"ModelName", "iMac G3"}, {"SortDate", 19980815}});
    }

    void selectCategoryRow(const QString& text) {
        shownWindow();
        selectAndLoad(*window()->clist, text);
        updateMenus();
    }
};

struct SidebarCase {
    const char* name;
    QString rowText;
    bool viewOptions;
    bool smartCategoryCommands;
    bool vintage;
};

class SidebarRowEnabling : public MenuEnabling,
                           public ::testing::WithParamInterface<SidebarCase> {};

TEST_P(SidebarRowEnabling, FollowsTheSelectedCategoryRow) {
    const SidebarCase& c = GetParam();
    selectCategoryRow(c.rowText);
    EXPECT_EQ(enabled("EditViewOptions"), c.viewOptions);
    EXPECT_EQ(enabled("FileEditSmartCategory"), c.smartCategoryCommands);
    EXPECT_EQ(enabled("FileDeleteSmartCategory"), c.smartCategoryCommands);
    EXPECT_EQ(enabled("ViewSupportStatus"), c.vintage);
    EXPECT_TRUE(enabled("FileCompare"));
    EXPECT_TRUE(enabled("FileClose"));
    EXPECT_TRUE(enabled("FileNewSmartCategory"));
    EXPECT_TRUE(enabled("ColorLabel"));
    EXPECT_TRUE(bar.findMember("ColorLabelMenu", 3)->isEnabled());
    EXPECT_FALSE(enabled("FileImport")) << "only while the My Models list is in use";
    EXPECT_FALSE(enabled("FileNewMyModel"));
    EXPECT_FALSE(enabled("FileOpen"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SidebarRowEnabling,
    ::testing::Values(SidebarCase{"allModels", "All Models", false, false, true},
                      SidebarCase{"category", "iMac", false, false, true},
                      SidebarCase{"familyGroup", "Notebooks", true, false, false},
                      SidebarCase{"smartCategoriesGroup", "Smart Categories", true, false, false},
                      SidebarCase{"smartCategory", "Fast Macs", false, true, false},
                      SidebarCase{"timeline", "Timeline", false, false, false},
                      SidebarCase{"thisMac", "This Mac", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuEnabling, NothingSelectedInTheCategoryListLeavesItsCommandsOut) {
    shownWindow();
    window()->clist->setSelectedRow(-1);
    updateMenus();
    for (const char* item : {"EditViewOptions", "FileEditSmartCategory", "FileDeleteSmartCategory",
                             "ViewSupportStatus", "FileCompare"}) {
        EXPECT_FALSE(enabled(item)) << item;
    }
}

TEST_F(MenuEnabling, MyModelsCommandsNeedASidebarRowAndAListRow) {
    addMyModel("entry-a", "model-a", false);
    shownWindow();
    selectAndLoad(*window()->mmlist, "My Models");
    window()->mlist->setSelectedRow(-1);
    updateMenus();
    EXPECT_TRUE(enabled("FileNewMyModel"));
    EXPECT_TRUE(enabled("FileImport"));
    EXPECT_FALSE(enabled("FileCompare"));
    for (const char* item : {"FileExport", "FileDeleteMyModel", "FileOpen", "FilePrint"}) {
        EXPECT_FALSE(enabled(item)) << item;
    }
    window()->mlist->setSelectedRow(0);
    updateMenus();
    for (const char* item : {"FileExport", "FileDeleteMyModel", "FileOpen", "FilePrint"}) {
        EXPECT_TRUE(enabled(item)) << item;
    }
}

TEST_F(MenuEnabling, ASortCheckMarkFollowsTheListInUse) {
    prefs()->SetInteger("SortDirection", 1);
    prefs()->SetInteger("MainWindowColumnSortDirection", -1);
    selectCategoryRow("iMac");
    EXPECT_TRUE(checked("SortAscending"));
    EXPECT_FALSE(checked("SortDescending"));
    selectAndLoad(*window()->mmlist, "My Models");
    updateMenus();
    EXPECT_FALSE(checked("SortAscending"));
    EXPECT_TRUE(checked("SortDescending"));
}

// A command whose window the program does not have is never offered.
TEST_F(MenuEnabling, ItemsOfWindowsNotInTheProgramStayDisabled) {
    seams::Registry& seamSlots = seams::registry();
    seamSlots.Compare = nullptr;
    seamSlots.NewSmartCategory = nullptr;
    seamSlots.EditSmartCategory = nullptr;
    seamSlots.PrintModelWindow = nullptr;
    selectCategoryRow("Fast Macs");
    window()->mlist->addRow(QStringList{"iMac G3", "", "iMacs", "0", "uuid-1", "0"});
    window()->mlist->setSelectedRow(0);
    updateMenus();
    EXPECT_FALSE(enabled("FileCompare"));
    EXPECT_FALSE(enabled("FileNewSmartCategory"));
    EXPECT_FALSE(enabled("FileEditSmartCategory"));
    EXPECT_TRUE(enabled("FileDeleteSmartCategory"));
    EXPECT_FALSE(enabled("FilePrint"));
    EXPECT_TRUE(enabled("FileOpen"));

    seamSlots.ImportWindow = nullptr;
    selectAndLoad(*window()->mmlist, "My Models");
    updateMenus();
    EXPECT_FALSE(enabled("FileImport"));
}

}  // namespace
