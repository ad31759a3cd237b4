#include "ModelListFixture.h"

#include <QSignalBlocker>

#include "mymodels/UserDataHost.h"
#include "seams/Seams.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/ShellPreferences.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace test {
namespace {

std::unique_ptr<plist> emptyDocument(const QString& name) {
    return std::make_unique<plist>(TestEnvironment::temporaryFolder() + '/' + name);
}

void setField(plistDict* node, const QString& key, const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            node->SetBoolean(key, value.toBool());
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
            node->SetInteger(key, value.toLongLong());
            break;
        default:
            node->SetString(key, value.toString());
            break;
    }
}

}  // namespace

MemoryCatalog::MemoryCatalog()
    : database_(emptyDocument("catalog.plist")), search_(emptyDocument("search.plist")) {
    InfoWindowMethods::VXLoadAllCategories();
    appServices().database = database_.get();
    appServices().search = search_.get();
}

MemoryCatalog::~MemoryCatalog() {
    appServices().database = nullptr;
    appServices().search = nullptr;
}

plistDict* MemoryCatalog::addModel(const QString& category, Fields fields) {
    plistDict* root = database_->root();
    if (!root->Exists(category)) {
        root->AddArray(category);
    }
    plistDict* records = root->child(category);
    records->AppendDict();
    plistDict* record = records->index(records->count() - 1);
    for (const auto& [key, value] : fields) {
        setField(record, key, value);
    }
    return record;
}

plistDict* MemoryCatalog::indexEntry(const QString& uuid) {
    return search_->root()->child(QStringLiteral("Index"))->child(uuid);
}

void ModelListFixture::SetUp() {
    prefs_ = emptyDocument("preferences.plist");
    appServices().prefs = prefs_.get();
    shell::setPreferencesDocument(prefs_.get());
    mymodels::userDataHost().resources = emptyDocument("vellotrix.db");
    InfoWindowMethods::ModelIconCache.clear();
    window = MainWindow::Instance();
}

void ModelListFixture::TearDown() {
    delete window;
    mymodels::userDataHost().resources.reset();
    shell::setPreferencesDocument(nullptr);
    appServices().prefs = nullptr;
    seams::registry().OpenInfoWindow = nullptr;
    InfoWindowMethods::ModelIconCache.clear();
}

plistDict* ModelListFixture::prefs() const {
    return prefs_->root();
}

plistDict* ModelListFixture::annotations() const {
    return mymodels::userDataHost().resources->root();
}

QStringList ModelListFixture::cells(int row) const {
    QStringList texts;
    for (int c = 0; c < 6; ++c) {
        texts << list().cell(row, c);
    }
    return texts;
}

QStringList ModelListFixture::column(int c) const {
    QStringList texts;
    for (int row = 0; row < list().rowCount(); ++row) {
        texts << list().cell(row, c);
    }
    return texts;
}

void ModelListFixture::selectSidebarRow(kit::ListBox& sidebar, const QString& text) {
    if (sidebar.rowCount() == 0 || sidebar.cell(0, 0) != text) {
        sidebar.removeAllRows();
        sidebar.addRow(text);
    }
    const QSignalBlocker quiet(&sidebar);
    sidebar.setSelectedRow(0);
}

void ModelListFixture::setLastList(const QString& list) {
    prefs()
        ->child(QStringLiteral("WindowLocations"))
        ->child(QStringLiteral("MainWindow"))
        ->SetString(QStringLiteral("LastList"), list);
}

}  // namespace test
