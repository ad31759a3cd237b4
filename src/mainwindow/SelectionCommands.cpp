// What the main window does with the selected rows of its model list: compare catalog
// models, delete or export My Models entries, and start a new entry.
#include "mainwindow/MainWindow.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "shell/AlertDialogs.h"
#include "store/Preferences.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace {

constexpr int kMostCompared = 4;

// Models of one family can be compared: the Macs, the iPads, or one category on its own.
QString comparisonFamily(const QString& category) {
    static const QStringList macs = {
        "AppleSeries",     "ClassicMacs", "eMacs",      "iBooks",           "iMacs",
        "MacStudios",      "MacBookPros", "MacBookAir", "MacBookNeo",       "MacBooks",
        "Macminis",        "MacPros",     "Performas",  "PowerBookGSeries", "PowerBooks",
        "PowerMacGSeries", "PowerMacs",   "Servers",    "Xserves"};
    static const QStringList iPads = {"iPads", "iPadPros", "iPadminis", "iPadAirs"};
    if (macs.contains(category, Qt::CaseInsensitive)) {
        return QStringLiteral("Macs");
    }
    if (iPads.contains(category, Qt::CaseInsensitive)) {
        return QStringLiteral("iPads");
    }
    return category;
}

// The preference array "Comparison", new and empty.
plistDict* emptyComparison() {
    plistDict* root = store::preferences().root();
    if (root == nullptr) {
        return nullptr;
    }
    const QString key = QStringLiteral("Comparison");
    if (root->Exists(key)) {
        root->Remove(key);
    }
    root->AddArray(key);
    return root->child(key);
}

}  // namespace

// The first four selected rows are taken; the preference keeps them even when the
// comparison is refused.
void MainWindow::CompareModels() {
    plistDict* comparison = emptyComparison();
    seams::ComparedModels models;
    QStringList families;
    for (int row = 0; row < mlist->rowCount() && int(models.size()) < kMostCompared; ++row) {
        if (!mlist->isRowSelected(row)) {
            continue;
        }
        const seams::ComparedModel model{mlist->cell(row, 2),
                                         plistText::TextToNumber(mlist->cell(row, 3)).integer};
        if (comparison != nullptr) {
            comparison->AppendDict();
            plistDict* column = comparison->index(comparison->count() - 1);
            column->SetString(QStringLiteral("ModelCategory"), model.category);
            column->SetInteger(QStringLiteral("ModelIndex"), model.index);
        }
        const QString family = comparisonFamily(model.category);
        if (!families.contains(family)) {
            families.append(family);
        }
        models.push_back(model);
    }
    if (models.size() <= 1) {
        AlertDialogs::AWCompareCountError();
        return;
    }
    if (families.size() > 1) {
        AlertDialogs::AWCompareCategoryError();
        return;
    }
    seams::Registry& windows = seams::registry();
    if (windows.IWCWBuildComparison(false, models)) {
        windows.Compare_LoadComparison(windows.Compare());
    }
}

// First the selected entries are marked and the user asked; the sheet's Delete comes back
// confirmed, deletes the marked entries and reloads the list.
void MainWindow::RemoveMyModelEntry(bool confirmed) {
    if (confirmed) {
        VXUserData::DeletePendingEntries();
        mlist->removeAllRows();
        CategoryChangeCleanup->setMode(kit::Timer::Mode::Single);
        return;
    }
    VXUserData::DeleteSelectedUUIDs = std::make_unique<plistDict>();
    plistDict& marked = *VXUserData::DeleteSelectedUUIDs;
    for (int row = 0; row < mlist->rowCount(); ++row) {
        const QString uuid = mlist->cell(row, ModelList::kUUIDColumn);
        if (mlist->isRowSelected(row) && !uuid.trimmed().isEmpty()) {
            marked.SetBoolean(uuid, true);
        }
    }
    if (marked.count() > 0) {
        AlertDialogs::AWMyModelDelete(this);
    }
}

void MainWindow::ExportMyModels() {
    QStringList identifiers;
    for (int row = 0; row < mlist->rowCount(); ++row) {
        if (mlist->isRowSelected(row)) {
            identifiers.append(mlist->cell(row, ModelList::kUUIDColumn));
        }
    }
    VXUserData::ExportCollection(identifiers);
}

// The editor of a new entry of no specific model.
void MainWindow::AddNewMyModel() {
    seams::registry().NewMyModelWindow(false, QString());
}
