// The "VersionsTable" value: the record's MinorVersions as a table embedded in the row.
// Its lines take no part in the sheet's row alternation.
#include "specsheet/PageStream.h"
#include "specsheet/ValueCells.h"
#include "store/plistDict.h"

namespace specsheet {

namespace {

void writeEntryCell(const plistDict* version, const QString& key) {
    const QString text =
        version != nullptr ? version->ReadText(key, QStringLiteral("--")) : QStringLiteral("--");
    WritePageLine(QStringLiteral("<td class=\"versionTableEntry\">") + text +
                  QStringLiteral("</td>"));
}

}  // namespace

// Whether the table has a Build column is decided by the first release alone. A record
// without releases gets the header line only.
void WriteVersionsTableCell(const plistDict& record, const QString&) {
    const plistDict* versions = record.FindChild(QStringLiteral("MinorVersions"));
    const qint64 count = versions != nullptr ? versions->count() : 0;
    const plistDict* first = count > 0 ? versions->index(0) : nullptr;
    const bool hasBuild = first != nullptr && first->Exists(QStringLiteral("Build"));

    WritePageLine(QStringLiteral("<th></th><td>"));
    WritePageLine(QStringLiteral("<table class=\"versionTable\">"));
    WritePageLine(QStringLiteral("<tr>"));
    WritePageLine(QStringLiteral("<th class=\"versionTableEntry\">Version</th>"));
    if (hasBuild) {
        WritePageLine(QStringLiteral("<th class=\"versionTableEntry\">Build</th>"));
    }
    WritePageLine(QStringLiteral("<th class=\"versionTableEntry\">Release Date</th>"));
    WritePageLine(QStringLiteral("</tr>"));
    for (qint64 i = 0; i < count; ++i) {
        const plistDict* version = versions->index(i);
        WritePageLine(QStringLiteral("<tr>"));
        writeEntryCell(version, QStringLiteral("Name"));
        if (hasBuild) {
            writeEntryCell(version, QStringLiteral("Build"));
        }
        writeEntryCell(version, QStringLiteral("ReleaseDate"));
        WritePageLine(QStringLiteral("</tr>"));
    }
    WritePageLine(QStringLiteral("</table>"));
    WritePageLine(QStringLiteral("</td>"));
}

}  // namespace specsheet
