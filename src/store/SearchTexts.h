#pragma once

#include <QHash>
#include <QString>

class plist;

namespace store {

// The searchable text and the model codes of every model in a search index, case-folded,
// read once on the loader thread right after the index. Reading leaves the index as it is.
class SearchTexts {
  public:
    struct Texts {
        QString search;
        QString modelCode;
    };

    explicit SearchTexts(const plist& index);

    const plist* index() const { return index_; }
    // Null for a model the index does not list.
    const Texts* find(const QString& modelUUID) const;

  private:
    const plist* index_;
    QHash<QString, Texts> texts_;
};

}  // namespace store
