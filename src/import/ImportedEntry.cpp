#include "import/ImportedEntry.h"

#include "mymodels/MyModelsExport.h"
#include "store/plistDict.h"

namespace importing {

void ImportedEntry::setString(QLatin1String key, const QString& value) {
    set(key, false, value);
}

void ImportedEntry::setBoolean(QLatin1String key, bool value) {
    set(key, true, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void ImportedEntry::set(QLatin1String key, bool isBoolean, const QString& text) {
    for (Field& field : fields_) {
        if (field.key == key) {
            field.isBoolean = isBoolean;
            field.text = text;
            return;
        }
    }
    fields_.push_back({key, isBoolean, text});
}

QString ImportedEntry::text(QLatin1String key) const {
    for (const Field& field : fields_) {
        if (field.key == key) {
            return field.text;
        }
    }
    return {};
}

bool ImportedEntry::has(QLatin1String key) const {
    for (const Field& field : fields_) {
        if (field.key == key) {
            return true;
        }
    }
    return false;
}

QStringList ImportedEntry::keys() const {
    QStringList names;
    for (const Field& field : fields_) {
        names.append(field.key);
    }
    return names;
}

void ImportedEntry::appendTo(plistDict* entries) const {
    entries->AppendDict();
    plistDict* entry = entries->index(entries->count() - 1);
    for (const Field& field : fields_) {
        if (field.isBoolean) {
            entry->SetBoolean(field.key, field.text == QLatin1String("true"));
        } else {
            entry->SetString(field.key, field.text);
        }
    }
}

void AppendToCollection(plistDict* collectionRoot, const ImportedEntries& entries) {
    plistDict* collection = collectionRoot->child(MyModelsExport::MyModels);
    for (const ImportedEntry& entry : entries) {
        entry.appendTo(collection);
    }
}

}  // namespace importing
