#pragma once

#include <QString>

namespace specsheet {

// The lines of one page body, collected in memory. While a page stream exists it is the
// open page (InfoWindowMethods::iPhoneExportText) that every row and heading writer
// writes to; opening one starts the row alternation anew. A page builder saves it whole
// when the page is done.
class PageStream {
  public:
    PageStream();
    ~PageStream();
    PageStream(const PageStream&) = delete;
    PageStream& operator=(const PageStream&) = delete;

    void WriteLine(const QString& line);
    const QString& text() const { return text_; }
    // Replaces the page handover file with the page. False when it was not written.
    bool SaveAsPageHandover() const;

  private:
    QString text_;
    PageStream* enclosing_;
};

// Writes one line to the open page; throws VXError when no page is open.
void WritePageLine(const QString& line);

}  // namespace specsheet

namespace InfoWindowMethods {

// The page writers' shared state: the open page (nullptr between pages), the alternation
// of content rows (true: the next row is an odd one) and the comparison's heading that is
// announced and not yet written.
extern specsheet::PageStream* iPhoneExportText;
extern bool RowBackground;
extern QString PendingHeader;

}  // namespace InfoWindowMethods
