/*
 * Closes the table in progress and opens another for the project name, tagline and press release,
 * after the record has shown that there is something to write. The caller must therefore have a
 * table open, and is left with the new one open.
 */
#include "specsheet/MarketingBlock.h"

#include "specsheet/PageStream.h"
#include "specsheet/RowWriter.h"
#include "specsheet/SheetDocuments.h"
#include "store/EditionFlag.h"
#include "store/plistDict.h"

namespace InfoWindowMethods {

void IWAddProjectNameTagline(const QString& category, qint64 index) {
    const plistDict* record = specsheet::CatalogRecord(category, index);
    if (record == nullptr) {
        return;
    }
    const bool hasTagline = !record->ReadText(QStringLiteral("Tagline")).isEmpty();
    const bool hasCodename = !record->ReadText(QStringLiteral("Codename")).isEmpty();
    // The conditional binds more loosely than the "or", so the other edition accepts either text.
    // A press release address alone does not bring up the block.
    if (!(VellotrixMAS ? hasTagline : hasCodename || hasTagline)) {
        return;
    }
    specsheet::WritePageLine(QStringLiteral("</table>"));
    specsheet::WritePageLine(QStringLiteral("<table class=\"specTable\">"));
    specsheet::WritePageLine(QStringLiteral("<tr>"));
    IWCWAddSpace();
    IWCWAddSpace();
    if (VellotrixMAS) {
        IWAddHeading(QStringLiteral("Marketing"));
    } else {
        IWAddHeading(QStringLiteral("Project Name and Marketing"));
        IWCreateEntry(QStringLiteral("Project Name"), category, index, QStringLiteral("Codename"));
    }
    IWCreateEntry(QStringLiteral("Tagline"), category, index, QStringLiteral("Tagline"));
    IWCreateEntry(QStringLiteral("Press Release"), category, index,
                  QStringLiteral("ApplePressReleaseURL"));
}

}  // namespace InfoWindowMethods
