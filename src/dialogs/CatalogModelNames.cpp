#include "dialogs/CatalogModelNames.h"

#include <algorithm>

#include "app/Application.h"
#include "store/plist.h"

namespace dialogs {

QStringList CategoryModelNames(const QString& category) {
    QStringList names;
    plist* catalog = App().database.get();
    if (catalog == nullptr || !catalog->root()->Exists(category)) {
        return names;
    }
    plistDict* models = catalog->root()->child(category);
    for (qint64 i = 0; i < models->count(); ++i) {
        plistDict* record = models->index(i);
        const QString key = QStringLiteral("ModelName");
        names.append(record != nullptr && record->Exists(key) ? record->GetString(key) : QString());
    }
    return names;
}

void SortIgnoringCase(QStringList& words) {
    std::stable_sort(words.begin(), words.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

}  // namespace dialogs
