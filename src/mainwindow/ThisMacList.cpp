// The This Mac list: the Mac models whose model identifier is this computer's.
#include <QStringList>

#include "mainwindow/CatalogRowText.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ModelListPreferences.h"
#include "shell/AlertDialogs.h"
#include "store/AppServices.h"
#include "store/CatalogLookups.h"
#include "store/Preferences.h"
#include "store/plistDict.h"

namespace {

// The Mac categories searched, in search order.
const QStringList& thisMacCategories() {
    static const QStringList keys{
        "eMacs",           "iBooks",           "iMacs",      "Macminis",   "MacPros",
        "MacStudios",      "MacBooks",         "MacBookAir", "MacBookNeo", "MacBookPros",
        "PowerMacGSeries", "PowerBookGSeries", "Servers",    "Xserves"};
    return keys;
}

}  // namespace

void MainWindow::FindMyMac() {
    const QString identifier = appServices().RunningOnThisMac;
    if (identifier.isEmpty()) {
        return;
    }
    for (const QString& category : thisMacCategories()) {
        AddByThisMac(category, identifier);
    }
    if (mlist->rowCount() > 1 &&
        store::preferences().boolean(QStringLiteral("MultipleFindMyMac"), true)) {
        AlertDialogs::AWMultipleThisMac();
    }
}

// The identifier must stand in MachID as one whole identifier of its list.
void MainWindow::AddByThisMac(const QString& category, const QString& modelIdentifier) {
    for (qint64 i = 0;; ++i) {
        plistDict* records = CatalogRowText::CategoryRecords(category);
        if (records == nullptr || i > records->count() - 1) {
            return;
        }
        plistDict* model = records->index(i);
        if (model != nullptr && InfoWindowMethods::MachIDListsIdentifier(
                                    model->GetString(QStringLiteral("MachID")), modelIdentifier)) {
            VXBuildModelDetails(category, i);
        }
    }
}
