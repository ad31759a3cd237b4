#pragma once

#include <QString>

namespace compare {

// What a comparison layout asks of the page, in layout order. The row writer
// (ComparisonRows) writes into the open page; tests put a recorder of the calls in its
// place.
class ComparisonSheet {
  public:
    virtual ~ComparisonSheet() = default;

    // IWCWAddHeading(heading, false): the heading waits for the next row written.
    virtual void AnnounceHeading(const QString& heading) = 0;
    // One row of the compared models' values for the key, or nothing when none has it.
    virtual void IWCWCreateEntry(const QString& label, const QString& key) = 0;
    // Whether some compared model's record holds the key.
    virtual bool IWCWCheckForContent(const QString& key) const = 0;
};

}  // namespace compare
