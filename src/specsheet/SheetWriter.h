#pragma once

#include <QString>

namespace specsheet {

// What a page layout asks of the page: its headings, rows and history pieces, in layout
// order. The page writer (PageWriter) writes them into the open page; tests put a recorder
// of the calls in its place.
class SheetWriter {
  public:
    virtual ~SheetWriter() = default;

    // IWAddHeading.
    virtual void AddHeading(const QString& heading) = 0;
    // IWCreateEntry for the page's model: a row when the model has the field.
    virtual void CreateEntry(const QString& label, const QString& fieldKey) = 0;
    // One line of the page as it is.
    virtual void WriteLine(const QString& line) = 0;
    // IWAddHistoryDetails, IWAddHistoryPhotoCredit and IWAddProjectNameTagline.
    virtual void AddHistoryDetails(const QString& kind, const QString& text,
                                   const QString& address) = 0;
    virtual void AddHistoryPhotoCredit(const QString& kind, const QString& licence,
                                       const QString& licenceAddress,
                                       const QString& sourceAddress) = 0;
    virtual void AddProjectNameTagline() = 0;
};

}  // namespace specsheet
