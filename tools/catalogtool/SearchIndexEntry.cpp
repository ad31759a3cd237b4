#include "catalogtool/SearchIndexEntry.h"

#include <QRegularExpression>
#include <QStringList>

#include "catalogtool/DataTables.h"
#include "store/CatalogCategories.h"

namespace catalogtool {
namespace {

QString recordText(plist_t record, const char* key) {
    return stringValue(dictItem(record, QLatin1String(key))).trimmed();
}

QStringList modelNumbers(plist_t record, const DataTables& tables) {
    QStringList numbers;
    plist_t identifiers = dictItem(record, QStringLiteral("ModelNumberValue"));
    if (identifiers == nullptr || plist_get_node_type(identifiers) != PLIST_ARRAY) {
        return numbers;
    }
    const uint32_t size = plist_array_get_size(identifiers);
    for (uint32_t i = 0; i < size; ++i) {
        const QString identifier = stringValue(plist_array_get_item(identifiers, i));
        const QString name = tables.modelNumberName(identifier);
        numbers.append(name.isEmpty() ? identifier : name);
    }
    return numbers;
}

QString searchText(plist_t record, const QString& categoryDisplay, const QString& year,
                   const QString& modelCode, const DataTables& tables) {
    QStringList parts{recordText(record, "ModelName"),
                      recordText(record, "ModelShortName"),
                      recordText(record, "Codename"),
                      categoryDisplay,
                      year,
                      recordText(record, "MachID"),
                      recordText(record, "FamilyNumber")};
    parts += modelNumbers(record, tables);
    parts.append(modelCode);
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

void setText(plist_t entry, const char* key, const QString& value) {
    plist_dict_set_item(entry, key, plist_new_string(value.toUtf8().constData()));
}

}  // namespace

QString firstYear(const QString& text) {
    static const QRegularExpression year(QStringLiteral("(?<![0-9])[0-9]{4}(?![0-9])"));
    return year.match(text).captured();
}

PlistPtr makeSearchIndexEntry(plist_t record, const QString& categoryKey,
                              const DataTables& tables) {
    plist_t overrides = dictItem(record, QStringLiteral("SearchIndex"));
    const auto overridden = [&](const char* key, const QString& derived) {
        plist_t value = dictItem(overrides, QLatin1String(key));
        return value != nullptr ? stringValue(value) : derived;
    };
    const QString display =
        overridden("ModelCategoryDisplay", InfoWindowMethods::CategoryDisplayName(categoryKey));
    const QString year = overridden("ModelYear", firstYear(recordText(record, "Introduction")));
    const QString modelCode = overridden("ModelCode", QString());

    PlistPtr entry(plist_new_dict());
    setText(entry.get(), "ModelName", recordText(record, "ModelName"));
    setText(entry.get(), "AppleFileIcon", recordText(record, "AppleFileIcon"));
    setText(entry.get(), "ModelCategory", categoryKey);
    setText(entry.get(), "ModelCategoryDisplay", display);
    setText(entry.get(), "ModelYear", year);
    setText(entry.get(), "ProcessorFamily", QString());
    setText(entry.get(), "ModelCode", modelCode);
    setText(entry.get(), "Search", searchText(record, display, year, modelCode, tables));
    if (overrides != nullptr) {
        for (const QString& key : dictKeys(overrides)) {
            setDictItem(entry.get(), key, plist_dict_get_item(overrides, key.toUtf8().constData()));
        }
    }
    return entry;
}

}  // namespace catalogtool
