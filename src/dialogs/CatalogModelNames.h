#pragma once

#include <QString>
#include <QStringList>

namespace dialogs {

// The ModelName of every record of the category, in index order ("" for a record without
// one); nothing for a category the catalog lacks.
QStringList CategoryModelNames(const QString& category);

// Sorts ascending, letter case ignored; names equal apart from case keep their order.
void SortIgnoringCase(QStringList& words);

}  // namespace dialogs
