#include "CommandsFixture.h"

#include <QtTest/QTest>

#include "app/Application.h"
#include "mainwindow/MainWindow.h"
#include "mymodels/UserDataHost.h"
#include "seams/Seams.h"
#include "store/Preferences.h"
#include "store/plistDict.h"

namespace test {

void CommandsTest::SetUp() {
    SidebarTest::SetUp();
    App().setMenuBar(&bar);
    App().LoadLabelMenu();
    prefs()->SetBoolean("DisplayiCloudDriveReminder", false);
}

void CommandsTest::TearDown() {
    seams::Registry& seamSlots = seams::registry();
    seamSlots.ImportWindow = nullptr;
    seamSlots.NewMyModelWindow = nullptr;
    seamSlots.Compare = nullptr;
    seamSlots.Compare_LoadComparison = nullptr;
    seamSlots.IWCWBuildComparison = nullptr;
    seamSlots.PrintModelWindow = nullptr;
    seamSlots.PrintMyModelWindow = nullptr;
    seamSlots.MyModelWindow = nullptr;
    seamSlots.OpenInfoWindow = nullptr;
    seamSlots.IWBuildModel = nullptr;
    seamSlots.ModelWindow = nullptr;
    seamSlots.NewSmartCategory = nullptr;
    seamSlots.EditSmartCategory = nullptr;
    SidebarTest::TearDown();
    App().setMenuBar(nullptr);
    App().exportModel.reset();
}

void CommandsTest::recordWindows() {
    seams::Registry& seamSlots = seams::registry();
    seamSlots.ImportWindow = [this](const seams::ImportRequest& request) {
        imports.push_back(request);
    };
    seamSlots.ImportReading = [this](bool reading) { importSheetReading.push_back(reading); };
    seamSlots.NewMyModelWindow = [this](bool hasModel, const QString& uuid) {
        newEntries.emplace_back(hasModel, uuid);
    };
    seamSlots.Compare = []() -> kit::Window* { return nullptr; };
    seamSlots.Compare_LoadComparison = [this](kit::Window*) { ++comparisonsLoaded; };
    seamSlots.IWCWBuildComparison = [](bool, const seams::ComparedModels&) { return true; };
    seamSlots.PrintModelWindow = [this](const QString& category, qint64 index, kit::Window*) {
        printed.emplace_back(category, index);
    };
    seamSlots.PrintMyModelWindow = [this](const QString& uuid, qint64 index, kit::Window*) {
        printed.emplace_back(uuid, index);
    };
    seamSlots.MyModelWindow = [this](qint64 index, const QString& uuid) {
        editors.emplace_back(uuid, index);
    };
    seamSlots.OpenInfoWindow = [this](const QString&, const QString& category, qint64 index) {
        infoWindows.emplace_back(category, index);
    };
    // App.OpenInfoWindow builds the page, then opens the window.
    seamSlots.IWBuildModel = [this](const QString& category, qint64 index, const QString&) {
        infoWindows.emplace_back(category, index);
    };
    seamSlots.ModelWindow = []() -> kit::Window* { return nullptr; };
    seamSlots.NewSmartCategory = [this] { smartCategoryEdits.emplace_back(); };
    seamSlots.EditSmartCategory = [this](const QString& identifier) {
        smartCategoryEdits.push_back(identifier);
    };
}

MainWindow& CommandsTest::shownWindow() {
    MainWindow& w = *window();
    if (!w.isVisible()) {
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        waitForLoad();
    }
    return w;
}

void CommandsTest::updateMenus() {
    shownWindow();
    bar.enableMenuItems();
}

bool CommandsTest::choose(const char* itemName) {
    bar.enableMenuItems();
    return bar.choose(itemName);
}

bool CommandsTest::enabled(const char* itemName) const {
    return bar.findItem(itemName)->isEnabled();
}

bool CommandsTest::checked(const char* itemName) const {
    return bar.findItem(itemName)->hasCheckMark();
}

void CommandsTest::listCatalogRows(const std::vector<std::vector<QString>>& rows) {
    ModelList& list = *shownWindow().mlist;
    list.removeAllRows();
    list.PrepareMyModels(false);
    for (const std::vector<QString>& row : rows) {
        list.addRow(QStringList{row[0], "", row[1], row[2], row[3], "0"});
    }
}

void CommandsTest::listMyModelsRows(const std::vector<std::vector<QString>>& rows) {
    ModelList& list = *shownWindow().mlist;
    list.removeAllRows();
    list.PrepareMyModels(true);
    int index = 0;
    for (const std::vector<QString>& row : rows) {
        list.addRow(QStringList{row[0], "", row[1], row[2], row[3], QString::number(index++)});
    }
}

void CommandsTest::selectListRows(std::initializer_list<int> rows) {
    ModelList& list = *window()->mlist;
    list.setSelectedRow(-1);
    for (int row : rows) {
        list.setRowSelected(row, true);
    }
}

int CommandsTest::labelOf(const QString& uuid) {
    plistDict* modelData = annotations()->child("ModelData");
    return modelData->Exists(uuid) ? int(modelData->child(uuid)->GetInteger("ColorLabel", 0)) : 0;
}

std::vector<std::pair<QString, qint64>> CommandsTest::comparedColumns() const {
    std::vector<std::pair<QString, qint64>> columns;
    plistDict* comparison = prefs()->child("Comparison");
    for (qint64 i = 0; i < comparison->count(); ++i) {
        columns.emplace_back(comparison->index(i)->GetString("ModelCategory"),
                             comparison->index(i)->GetInteger("ModelIndex", -1));
    }
    return columns;
}

}  // namespace test
