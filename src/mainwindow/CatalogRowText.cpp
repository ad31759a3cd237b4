#include "mainwindow/CatalogRowText.h"

#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/plist.h"
#include "store/plistText.h"

namespace CatalogRowText {

QString YearsText(const QString& introduction, const QString& discontinued) {
    if (discontinued.isEmpty()) {
        return introduction;
    }
    if (plistText::EqualsIgnoringCase(discontinued, QStringLiteral("--"))) {
        return introduction + QStringLiteral(" - present");
    }
    return introduction + QStringLiteral(" - ") + discontinued;
}

bool IsSoftwareCategory(const QString& categoryKey) {
    const InfoWindowMethods::CatalogCategory* category =
        InfoWindowMethods::FindCatalogCategory(categoryKey);
    return category != nullptr && !category->hardware;
}

plistDict* CategoryRecords(const QString& categoryKey) {
    plist* catalog = appServices().database;
    if (catalog == nullptr || categoryKey.isEmpty() || !catalog->root()->Exists(categoryKey)) {
        return nullptr;
    }
    return catalog->root()->child(categoryKey);
}

}  // namespace CatalogRowText
