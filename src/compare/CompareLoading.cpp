// Loading a built comparison page into the window.
#include <QDir>

#include "app/Application.h"
#include "app/PagePaths.h"
#include "compare/Compare.h"
#include "compare/ComparisonStyles.h"
#include "platform/Folders.h"
#include "shell/InterfaceMethods.h"
#include "shell/SystemColors.h"
#include "specsheet/PageHandover.h"
#include "specsheet/PageUsers.h"
#include "specsheet/SheetDocuments.h"
#include "store/ComparisonPreference.h"
#include "store/Preferences.h"
#include "store/plistDict.h"

namespace {

// The names of the compared models that the catalog holds, in column order: the models
// the page shows.
QStringList comparedModelNames() {
    QStringList names;
    for (const seams::ComparedModel& model : store::ComparisonPreference()) {
        if (const plistDict* record = specsheet::CatalogRecord(model.category, model.index)) {
            names << record->ReadText(QStringLiteral("ModelName"));
        }
    }
    return names;
}

QString comparisonStyle(bool allSpecifications) {
    const bool dark = shell::isDarkAppearance();
    if (allSpecifications) {
        return compare::CompareAllSpecificationsStyle(
            dark, InterfaceMethods::AccentColorParts(shell::systemColors().controlAccent));
    }
    return compare::CompareDifferencesOnlyStyle(dark);
}

}  // namespace

// The page is made for the appearance of the moment; an appearance change reloads it.
void Compare::LoadComparison() {
    ModelView->setEnabled(false);
    const bool allSpecifications =
        store::preferences().boolean(QStringLiteral("ShowIdenticalCompareEntries"), true);
    MainToolbar->CompareSegment->setSelectedSegment(allSpecifications ? 0 : 1);
    QDir().mkpath(platform::Folders::applicationCaches());
    const std::optional<QString> details = specsheet::TakePageHandover();
    if (!details) {
        ModelView->setEnabled(true);
        return;
    }
    const QStringList names = comparedModelNames();
    widenPending_ = widenPending_ || names != comparedNames_;
    comparedNames_ = names;
    setWindowTitle(QStringLiteral("Compare ") + names.join(QStringLiteral(", ")));
    ShownModels = static_cast<int>(names.size());
    const QString page = specsheet::ComparisonPage(App().compareTemplate, *details,
                                                   comparisonStyle(allSpecifications));
    ModelView->LoadHTML(page, QUrl(InfoWindowMethods::IWPathToImages).toLocalFile());
    ModelView->setEnabled(true);
    App().ShowCompositeWindow(this);
}
