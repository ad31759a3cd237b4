/*
 * Ties the SheetWriter interface to one catalog model, so that a layout can be written without
 * knowing which model it describes. The object keeps no page of its own; output goes to whichever
 * page stream is open at the time of a call.
 */
#pragma once

#include "specsheet/SheetWriter.h"

namespace specsheet {

// Writes a layout's calls for one catalog model into the open page.
class PageWriter : public SheetWriter {
  public:
    PageWriter(const QString& category, qint64 index) : category_(category), index_(index) {}

    void AddHeading(const QString& heading) override;
    void CreateEntry(const QString& label, const QString& fieldKey) override;
    void WriteLine(const QString& line) override;
    void AddHistoryDetails(const QString& kind, const QString& text,
                           const QString& address) override;
    void AddHistoryPhotoCredit(const QString& kind, const QString& licence,
                               const QString& licenceAddress,
                               const QString& sourceAddress) override;
    void AddProjectNameTagline() override;

  private:
    // Together with index_ this finds the record: the category names an array under the catalog
    // root, and the index is the position in it.
    QString category_;
    qint64 index_;
};

}  // namespace specsheet
