#include "SidebarFixture.h"

#include "mainwindow/MainWindow.h"
#include "mymodels/UserDataHost.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "shell/InfoWindowAppearance.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "support/TestEnvironment.h"

namespace test {

void RecordingFilling::record(const QString& call, bool myModels) {
    calls << call;
    if (onCall) {
        onCall(call);
    }
    MainWindow* window = MainWindow::ExistingInstance();
    if (window == nullptr) {
        return;
    }
    kit::ListBox* list = myModels ? window->mdlist : static_cast<kit::ListBox*>(window->mlist);
    for (int i = 0; i < rowsFor.value(call); ++i) {
        list->addRow(call);
    }
}

void RecordingFilling::VXAddModels(const QString& category) {
    record(QStringLiteral("VXAddModels(%1)").arg(category));
}

void RecordingFilling::AddModelsByDate(const QString& category, const QString& year) {
    record(QStringLiteral("AddModelsByDate(%1, %2)").arg(category, year));
}

void RecordingFilling::AddByCurrentModels(const QString& category) {
    record(QStringLiteral("AddByCurrentModels(%1)").arg(category));
}

void RecordingFilling::AddBySmartCategory(const QString& category, const QString& identifier) {
    record(QStringLiteral("AddBySmartCategory(%1, %2)").arg(category, identifier));
}

void RecordingFilling::FindMyMac() {
    record(QStringLiteral("FindMyMac()"));
}

void RecordingFilling::AddHistory() {
    record(QStringLiteral("AddHistory()"));
}

void RecordingFilling::AddByRecentChanges() {
    record(QStringLiteral("AddByRecentChanges()"), true);
}

void RecordingFilling::AddByCoverage(const QString& state) {
    record(QStringLiteral("AddByCoverage(%1)").arg(state), true);
}

void RecordingFilling::AddByArchive() {
    record(QStringLiteral("AddByArchive()"), true);
}

void RecordingFilling::AddByModelCategory(const QString& name) {
    record(QStringLiteral("AddByModelCategory(%1)").arg(name), true);
}

void RecordingFilling::MMAddModels(qint64 entryIndex, const QString& modelName,
                                   const QString& modelUUID) {
    record(QStringLiteral("MMAddModels(%1, %2, %3)").arg(entryIndex).arg(modelName, modelUUID),
           true);
}

void RecordingFilling::MigrateMyModelList() {
    record(QStringLiteral("MigrateMyModelList()"));
}

void RecordingFilling::CreateSearchCopy() {
    record(QStringLiteral("CreateSearchCopy()"));
}

void RecordingFilling::PrepareMyModels(bool isMyModels) {
    record(QStringLiteral("PrepareMyModels(%1)").arg(isMyModels ? "true" : "false"));
}

void RecordingFilling::SortModelsByDate() {
    record(QStringLiteral("SortModelsByDate()"));
}

void RecordingFilling::SetTextSizes(int mainSize, int secondarySize) {
    record(QStringLiteral("SetTextSizes(%1, %2)").arg(mainSize).arg(secondarySize));
}

QStringList callPerKey(const QString& name, const QStringList& keys, const QString& argument) {
    QStringList calls;
    for (const QString& key : keys) {
        calls << (argument.isNull() ? QStringLiteral("%1(%2)").arg(name, key)
                                    : QStringLiteral("%1(%2, %3)").arg(name, key, argument));
    }
    return calls;
}

void SidebarTest::SetUp() {
    unscriptedPrompts_ = std::make_unique<kit::ScriptedPrompts>(
        [](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    InfoWindowMethods::ModelIconCache.clear();
    InfoWindowMethods::VXLoadAllCategories();
    prefs_ = std::make_unique<plist>(TestEnvironment::temporaryFolder() + "/prefs.plist");
    appServices().prefs = prefs_.get();
    seams::registry().CurrentDisplayRetina = [](QWidget*) { return false; };
    mymodels::userDataHost().resources =
        std::make_unique<plist>(TestEnvironment::temporaryFolder() + "/vellotrix.db");
    annotations()->AddArray("SmartCategories");
    VXUserData::MyModels =
        std::make_unique<plist>(TestEnvironment::temporaryFolder() + "/models.db");
    VXUserData::MyModels->root()->AddArray("MyModels");
    mainwindow::setModelListFilling(&filling);
    mainwindow::sidebarSeams() = mainwindow::SidebarSeams();
}

void SidebarTest::TearDown() {
    closeWindow();
    mainwindow::setModelListFilling(nullptr);
    mainwindow::sidebarSeams() = mainwindow::SidebarSeams();
    VXUserData::MyModels.reset();
    mymodels::userDataHost().resources.reset();
    appServices().prefs = nullptr;
    seams::registry().CurrentDisplayRetina = nullptr;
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
    filling.calls.clear();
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

QStringList SidebarTest::rowTexts(const kit::ListBox& list) {
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row) {
        texts << list.cell(row, 0);
    }
    return texts;
}

}  // namespace test
