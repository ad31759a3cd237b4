#pragma once

#include <vector>

#include "compare/ComparisonSheet.h"

class plistDict;

namespace compare {

// The comparison's row writer: every row holds a label cell and a value cell for each
// compared model, in column order. A row whose values are not all equal (and every row of
// a one-model page) is marked; the cells of equal values are left out while the setting
// "ShowIdenticalCompareEntries" is false.
class ComparisonRows final : public ComparisonSheet {
  public:
    // The compared models' catalog records, in column order.
    explicit ComparisonRows(std::vector<const plistDict*> records);

    void AnnounceHeading(const QString& heading) override;
    void IWCWCreateEntry(const QString& label, const QString& key) override;
    bool IWCWCheckForContent(const QString& key) const override;

    // Whether the model's value for the key differs, ignoring case, from some compared
    // model's. A model without the key counts as "--", one whose key holds a list or a
    // dictionary as the empty text.
    bool IWCWCheckForDifferences(qsizetype model, const QString& key) const;

  private:
    std::vector<const plistDict*> records_;
};

}  // namespace compare
