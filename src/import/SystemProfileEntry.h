#pragma once

#include <QString>
#include <functional>

#include "import/ImportedEntry.h"

class plistDict;

namespace importing {

// The catalog model UUID of a Mac model identifier; empty when none matches.
using ModelForIdentifier = std::function<QString(const QString& identifier)>;

// Sets the entry's ModelUUID to the catalog model of the identifier.
void MatchModel(ImportedEntry& entry, const QString& identifier,
                const ModelForIdentifier& modelForIdentifier);

// The one new entry that describes the reporting Mac, read section by section in report
// order: nine initial keys, then what the hardware, network and software sections give.
class SystemProfileEntryReader {
  public:
    explicit SystemProfileEntryReader(ModelForIdentifier modelForIdentifier);

    // False when the section refuses the import: not a dictionary, or a hardware or
    // software section without a first item.
    bool read(const plistDict* section);
    const ImportedEntry& entry() const { return entry_; }

  private:
    ModelForIdentifier modelForIdentifier_;
    ImportedEntry entry_;
};

}  // namespace importing
