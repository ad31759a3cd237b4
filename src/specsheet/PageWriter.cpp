/*
 * Forwards a layout's calls to the row, heading and history functions of InfoWindowMethods, which
 * write to the open page. The object adds the category and index it was built with wherever the
 * model's record is needed, so layouts name only labels and fields. A page stream has to be open
 * during the calls, since WritePageLine throws without one.
 */
#include "specsheet/PageWriter.h"

#include "specsheet/HistoryRows.h"
#include "specsheet/MarketingBlock.h"
#include "specsheet/PageStream.h"
#include "specsheet/RowWriter.h"

namespace specsheet {

void PageWriter::AddHeading(const QString& heading) {
    InfoWindowMethods::IWAddHeading(heading);
}

// The label does more than caption the row: IWCreateEntry also picks the value cell by it, and
// writes nothing when the model lacks the field.
void PageWriter::CreateEntry(const QString& label, const QString& fieldKey) {
    InfoWindowMethods::IWCreateEntry(label, category_, index_, fieldKey);
}

void PageWriter::WriteLine(const QString& line) {
    WritePageLine(line);
}

void PageWriter::AddHistoryDetails(const QString& kind, const QString& text,
                                   const QString& address) {
    InfoWindowMethods::IWAddHistoryDetails(kind, text, address);
}

void PageWriter::AddHistoryPhotoCredit(const QString& kind, const QString& licence,
                                       const QString& licenceAddress,
                                       const QString& sourceAddress) {
    InfoWindowMethods::IWAddHistoryPhotoCredit(kind, licence, licenceAddress, sourceAddress);
}

void PageWriter::AddProjectNameTagline() {
    InfoWindowMethods::IWAddProjectNameTagline(category_, index_);
}

}  // namespace specsheet
