#pragma once

#include <QString>

class plistDict;

namespace CatalogRowText {

// The years line of a catalog row: the introduction alone, "… - present" while the model
// is sold (Discontinued "--"), else "introduction - discontinued".
QString YearsText(const QString& introduction, const QString& discontinued);

// Whether the key names one of the ten software categories (letter case ignored).
bool IsSoftwareCategory(const QString& categoryKey);

// The catalog's array of a category, or none when the catalog or the category is missing.
plistDict* CategoryRecords(const QString& categoryKey);

}  // namespace CatalogRowText
