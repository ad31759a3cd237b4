#include "catalogtool/DataTables.h"

#include <QDir>
#include <QFileInfo>

#include "store/VXError.h"

namespace catalogtool {
namespace {

const QString kReviewDayKey = QStringLiteral("StatusesReviewed");

QString ownerKey(const QString& table, const QString& key = QString()) {
    return (key.isEmpty() ? table : table + QLatin1Char('/') + key).toCaseFolded();
}

plist_type typeOf(plist_t node) {
    return plist_get_node_type(node);
}

}  // namespace

DataTables::DataTables() : tables_(plist_new_dict()) {}

void DataTables::mergeFolder(const QString& folder) {
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.plist")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        mergeFile(QDir(folder).filePath(file));
    }
}

void DataTables::mergeFile(const QString& path) {
    const PlistPtr root = readSourcePlist(path);
    const QString file = QFileInfo(path).fileName();
    if (typeOf(root.get()) != PLIST_DICT) {
        throw VXError(QStringLiteral("%1: the root must be a dictionary of tables").arg(file));
    }
    for (const QString& table : dictKeys(root.get())) {
        plist_t value = plist_dict_get_item(root.get(), table.toUtf8().constData());
        if (table.compare(kReviewDayKey, Qt::CaseInsensitive) == 0) {
            readReviewDay(file, value);
        } else {
            mergeTable(file, table, value);
        }
    }
}

void DataTables::readReviewDay(const QString& file, plist_t value) {
    const QString text = stringValue(value);
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (typeOf(value) != PLIST_STRING || !day.isValid()) {
        throw VXError(QStringLiteral("%1: %2 \"%3\" is not a YYYY-MM-DD date")
                          .arg(file, kReviewDayKey, text));
    }
    const QString owner = owners_.value(ownerKey(kReviewDayKey));
    if (!owner.isEmpty()) {
        throw VXError(
            QStringLiteral("%1 is recorded in both %2 and %3").arg(kReviewDayKey, owner, file));
    }
    owners_.insert(ownerKey(kReviewDayKey), file);
    reviewDay_ = day;
}

void DataTables::mergeTable(const QString& file, const QString& table, plist_t value) {
    plist_t existing = dictItem(tables_.get(), table);
    if (existing == nullptr) {
        setDictItem(tables_.get(), table, value);
        owners_.insert(ownerKey(table), file);
        if (typeOf(value) == PLIST_DICT) {
            for (const QString& key : dictKeys(value)) {
                if (owners_.contains(ownerKey(table, key))) {
                    throw VXError(QStringLiteral("%1: key \"%2\" of table \"%3\" occurs twice")
                                      .arg(file, key, table));
                }
                owners_.insert(ownerKey(table, key), file);
            }
        }
        return;
    }
    const QString firstFile = owners_.value(ownerKey(table));
    if (typeOf(existing) == PLIST_ARRAY && typeOf(value) == PLIST_ARRAY) {
        const uint32_t size = plist_array_get_size(value);
        for (uint32_t i = 0; i < size; ++i) {
            plist_array_append_item(existing, plist_copy(plist_array_get_item(value, i)));
        }
        return;
    }
    if (typeOf(existing) != PLIST_DICT || typeOf(value) != PLIST_DICT) {
        throw VXError(QStringLiteral("table \"%1\" is defined in both %2 and %3")
                          .arg(table, firstFile, file));
    }
    for (const QString& key : dictKeys(value)) {
        const QString owner = owners_.value(ownerKey(table, key));
        if (!owner.isEmpty()) {
            throw VXError(QStringLiteral("key \"%1\" of table \"%2\" is defined in both %3 and %4")
                              .arg(key, table, owner, file));
        }
        owners_.insert(ownerKey(table, key), file);
        setDictItem(existing, key, plist_dict_get_item(value, key.toUtf8().constData()));
    }
}

QString DataTables::modelNumberName(const QString& identifier) const {
    plist_t table = dictItem(tables_.get(), QStringLiteral("ModelNumberDetails"));
    return stringValue(dictItem(dictItem(table, identifier), QStringLiteral("Name")));
}

QDate readReviewDay(const QString& sourceFolder) {
    DataTables tables;
    const QString data = QDir(sourceFolder).filePath(QStringLiteral("data"));
    tables.mergeFolder(data);
    if (!tables.reviewDay().isValid()) {
        throw VXError(QStringLiteral("%1: no data file records %2 (YYYY-MM-DD), the day the "
                                     "support statuses were last reviewed")
                          .arg(data, kReviewDayKey));
    }
    return tables.reviewDay();
}

}  // namespace catalogtool
