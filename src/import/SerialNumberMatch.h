#pragma once

#include <QString>
#include <utility>
#include <vector>

class plist;

namespace importing {

// Finds the catalog model of a Mac from the model code that ends its serial number: the
// last 3 characters of an 11-character serial, the last 4 of a 12-character one. The first
// Mac model, in family order and then catalog order, whose search-index ModelCode holds the
// code (ignoring case) wins; otherwise the generic model UUID. The models are read once,
// when the matcher is made, and neither document is changed.
class SerialNumberMatcher {
  public:
    SerialNumberMatcher(const plist* catalog, const plist* searchIndex);

    QString AddBySerialNumber(const QString& serialNumber) const;

    // The model code of a serial number; empty for any other length.
    static QString ModelCode(const QString& serialNumber);

  private:
    std::vector<std::pair<QString, QString>> models_;  // (UUID, ModelCode)
};

}  // namespace importing
