#include "ModelListFixture.h"

#include <QSignalBlocker>

#include "mymodels/UserDataHost.h"
#include "seams/Seams.h"
#include "shell/InfoWindowAppearance.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/Preferences.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace test {
namespace {

std::unique_ptr<plist> emptyDocument(const QString& name) {
    return std::make_unique<plist>(TestEnvironment::temporaryFolder() + '/' + name);
}

}  // namespace

void ModelListFixture::SetUp() {
    prefs_ = emptyDocument("preferences.plist");
    store::preferences().open(prefs_.get());
    mymodels::userDataHost().resources = emptyDocument("vellotrix.db");
    InfoWindowMethods::ModelIconCache.clear();
    window = MainWindow::Instance();
}

void ModelListFixture::TearDown() {
    delete window;
    mymodels::userDataHost().resources.reset();
    store::preferences().open(nullptr);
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
