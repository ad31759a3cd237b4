// The "Colors" value cell: a swatch and a name for every colour id of ColorValue.
#include "specsheet/PageStream.h"
#include "specsheet/RowWriter.h"
#include "specsheet/SheetDocuments.h"
#include "specsheet/ValueCells.h"
#include "store/plistDict.h"

namespace specsheet {

namespace {

// A swatch and its name stay on one line; the lines of a long run break between colours.
QString colorPiece(const plistDict* details, const QString& colorId) {
    const plistDict* color = details != nullptr ? details->FindChild(colorId) : nullptr;
    QString piece = QStringLiteral(
        "<span style=\"white-space: nowrap\">"
        "<span class=\"colorCircle\" style=\"background-color:#$HexValue$\"></span>"
        "<span>$ColorName$</span></span>&nbsp;&nbsp;<wbr>");
    piece.replace(QStringLiteral("$HexValue$"),
                  color != nullptr ? color->ReadText(QStringLiteral("Value")) : QString());
    piece.replace(QStringLiteral("$ColorName$"),
                  color != nullptr ? color->ReadText(QStringLiteral("Name")) : QString());
    return piece;
}

}  // namespace

QString ColorSwatches(const plistDict& record) {
    const plistDict* colorIds = record.FindChild(QStringLiteral("ColorValue"));
    const plistDict* details = SharedTable(QStringLiteral("ColorDetails"));
    QString swatches;
    const qint64 count = colorIds != nullptr ? colorIds->count() : 0;
    for (qint64 i = 0; i < count; ++i) {
        swatches += colorPiece(details, colorIds->ReadText(QString::number(i)));
    }
    return swatches;
}

void WriteColorsCell(const plistDict& record, const QString& fieldKey) {
    if (!record.Exists(QStringLiteral("ColorValue"))) {
        WritePlainValueCell(record, fieldKey);
        return;
    }
    WritePageLine(QStringLiteral("<td class=\"specValue\">") + ColorSwatches(record) +
                  QStringLiteral("</td>"));
}

}  // namespace specsheet
