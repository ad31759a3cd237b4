#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <vector>

class plistDict;

namespace importing {

// A new My Models entry built apart from the collection: its keys in the order in which
// they were first written, each a text or a boolean; writing a key again replaces its value.
class ImportedEntry {
  public:
    void setString(QLatin1String key, const QString& value);
    void setBoolean(QLatin1String key, bool value);

    // For reading back: the text of a key ("" when missing; "true"/"false" for a flag).
    QString text(QLatin1String key) const;
    bool has(QLatin1String key) const;
    QStringList keys() const;

    // Appends this entry as the last element of the array.
    void appendTo(plistDict* entries) const;

  private:
    struct Field {
        QLatin1String key;
        bool isBoolean;
        QString text;
    };
    void set(QLatin1String key, bool isBoolean, const QString& text);

    std::vector<Field> fields_;
};

using ImportedEntries = std::vector<ImportedEntry>;

// The collection's MyModels array; an import appends its finished entries there in one step.
void AppendToCollection(plistDict* collectionRoot, const ImportedEntries& entries);

}  // namespace importing
