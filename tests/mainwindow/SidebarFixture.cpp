#include "SidebarFixture.h"

#include "mainwindow/MainWindow.h"
#include "mymodels/UserDataHost.h"
#include "mymodels/VXUserData.h"
#include "shell/InfoWindowAppearance.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/Preferences.h"
#include "support/TestEnvironment.h"

namespace test {

void SidebarTest::SetUp() {
    unscriptedPrompts_ = std::make_unique<kit::ScriptedPrompts>(
        [](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    InfoWindowMethods::ModelIconCache.clear();
    InfoWindowMethods::VXLoadAllCategories();
    prefs_ = std::make_unique<plist>(TestEnvironment::temporaryFolder() + "/prefs.plist");
    store::preferences().open(prefs_.get());
    mymodels::userDataHost().resources =
        std::make_unique<plist>(TestEnvironment::temporaryFolder() + "/vellotrix.db");
    annotations()->AddArray("SmartCategories");
    VXUserData::MyModels =
        std::make_unique<plist>(TestEnvironment::temporaryFolder() + "/models.db");
    VXUserData::MyModels->root()->AddArray("MyModels");
}

void SidebarTest::TearDown() {
    closeWindow();
    VXUserData::MyModels.reset();
    mymodels::userDataHost().resources.reset();
    store::preferences().open(nullptr);
    prefs_.reset();
    unscriptedPrompts_.reset();
}

MainWindow* SidebarTest::window() {
    if (window_ == nullptr) {
        window_ = MainWindow::Instance();
    }
    return window_;
}

void SidebarTest::closeWindow() {
    delete window_;
    window_ = nullptr;
}

plistDict* SidebarTest::annotations() const {
    return mymodels::userDataHost().resources->root();
}

plistDict* SidebarTest::mainWindowLocation() const {
    return prefs()->child("WindowLocations")->child("MainWindow");
}

void SidebarTest::addSmartCategory(const QString& name, const QString& uuid) {
    plistDict* entries = annotations()->child("SmartCategories");
    entries->AppendDict();
    plistDict* entry = entries->index(entries->count() - 1);
    entry->SetString("Name", name);
    entry->SetString("UUID", uuid);
}

void SidebarTest::addMyModel(const QString& uuid, const QString& modelUUID, bool archived) {
    plistDict* entries = VXUserData::MyModels->root()->child("MyModels");
    entries->AppendDict();
    plistDict* entry = entries->index(entries->count() - 1);
    entry->SetString("UUID", uuid);
    entry->SetString("ModelUUID", modelUUID);
    entry->SetBoolean("IsArchived", archived);
}

void SidebarTest::selectAndLoad(kit::ListBox& list, const QString& text) {
    const int row = rowWithText(list, text);
    ASSERT_GE(row, 0) << text.toStdString();
    list.setSelectedRow(row);
    waitForLoad();
}

void SidebarTest::waitForLoad() {
    ASSERT_TRUE(waitUntil([this] { return !window()->UpdateCategories->isActive(); }));
}

int SidebarTest::rowWithText(const kit::ListBox& list, const QString& text) {
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.cell(row, 0) == text) {
            return row;
        }
    }
    return -1;
}

QStringList SidebarTest::listedModels() {
    return rowTexts(*window()->mlist);
}

QStringList SidebarTest::rowTexts(const kit::ListBox& list) {
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row) {
        texts << list.cell(row, 0);
    }
    return texts;
}

}  // namespace test
