// The document link cells: a fixed link text leading to the address the field holds.
#include "specsheet/PageStream.h"
#include "specsheet/ValueCells.h"
#include "store/plistDict.h"

namespace specsheet {

namespace {

void writeDocumentLink(const plistDict& record, const QString& fieldKey, const QString& text) {
    WritePageLine(QStringLiteral("<td class=\"specValue\"><a href=\"") + record.ReadText(fieldKey) +
                  QStringLiteral("\">") + text + QStringLiteral("</a></td>"));
}

}  // namespace

void WriteUpgradeInstructionsCell(const plistDict& record, const QString& fieldKey) {
    writeDocumentLink(record, fieldKey, QStringLiteral("How to remove or install memory"));
}

void WriteRepairManualCell(const plistDict& record, const QString& fieldKey) {
    writeDocumentLink(record, fieldKey, QStringLiteral("Apple Repair Manual"));
}

void WriteMoreInfoCell(const plistDict& record, const QString& fieldKey) {
    writeDocumentLink(record, fieldKey, QStringLiteral("About this update"));
}

void WritePressReleaseCell(const plistDict& record, const QString& fieldKey) {
    writeDocumentLink(record, fieldKey, QStringLiteral("Apple Press Release"));
}

}  // namespace specsheet
