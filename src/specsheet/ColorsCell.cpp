// The "Colors" value cell: a swatch and a name for every colour id of ColorValue.
#include "specsheet/PageStream.h"
#include "specsheet/RowWriter.h"
#include "specsheet/SheetDocuments.h"
#include "specsheet/ValueCells.h"
#include "store/plistDict.h"

namespace specsheet {

namespace {

QString colorPiece(const plistDict* details, const QString& colorId) {
    const plistDict* color = details != nullptr ? details->FindChild(colorId) : nullptr;
    QString piece = QStringLiteral(
        "<span class=\"colorCircle\" style=\"background-color:#$HexValue$\"></span>"
        "<span>$ColorName$</span>&nbsp;&nbsp;");
    piece.replace(QStringLiteral("$HexValue$"),
                  color != nullptr ? color->ReadText(QStringLiteral("Value")) : QString());
    piece.replace(QStringLiteral("$ColorName$"),
                  color != nullptr ? color->ReadText(QStringLiteral("Name")) : QString());
    return piece;
}

}  // namespace

void WriteColorsCell(const plistDict& record, const QString& fieldKey) {
    if (!record.Exists(QStringLiteral("ColorValue"))) {
        WritePlainValueCell(record, fieldKey);
        return;
    }
    const plistDict* colorIds = record.FindChild(QStringLiteral("ColorValue"));
    const plistDict* details = SharedTable(QStringLiteral("ColorDetails"));
    QString swatches;
    const qint64 count = colorIds != nullptr ? colorIds->count() : 0;
    for (qint64 i = 0; i < count; ++i) {
        swatches += colorPiece(details, colorIds->ReadText(QString::number(i)));
    }
    WritePageLine(QStringLiteral("<td class=\"specValue\">") + swatches + QStringLiteral("</td>"));
}

}  // namespace specsheet
