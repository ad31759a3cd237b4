#include "compare/ComparisonCells.h"

#include <array>

#include "specsheet/PageStream.h"
#include "specsheet/SheetDocuments.h"
#include "specsheet/SheetPictures.h"
#include "specsheet/ValueCells.h"
#include "store/Preferences.h"
#include "store/PriceCurrency.h"
#include "store/plistDict.h"

namespace compare {

namespace {

using specsheet::WritePageLine;

QString cellOpening(const QString& cellClass) {
    return QStringLiteral("<td class=\"") + cellClass + QStringLiteral("\">");
}

// A 16 by 16 picture floated left of its text; the attributes' spacing differs between the
// two cells that use it.
QString pictureTag(const QString& picture, const char* attributes) {
    if (picture.isEmpty()) {
        return QString();
    }
    return QStringLiteral("<img src=\"") + specsheet::FileUrl(picture) + QLatin1String(attributes) +
           QStringLiteral(">");
}

struct SpecialLabel {
    const char* label;
    ValueCell cell;
};

// Tested in this order, ignoring case.
constexpr std::array<SpecialLabel, 3> kSpecialLabels = {{
    {"Support Status", WriteSupportStatusCell},
    {"Initial Price", WriteInitialPriceCell},
    {"Colors", WriteColorsCell},
}};

}  // namespace

void WritePlainValueCell(const plistDict& record, const QString& key, const QString& cellClass) {
    QString value = record.ReadText(key, QStringLiteral("--"));
    if (value.isEmpty()) {
        value = QStringLiteral("--");
    }
    WritePageLine(cellOpening(cellClass) + value + QStringLiteral("</td>"));
}

void WriteSupportStatusCell(const plistDict& record, const QString& key, const QString& cellClass) {
    const QString status = record.ReadText(key, QStringLiteral("--"));
    const QString picture =
        specsheet::PictureFile(QStringLiteral("SupportStatus"), status + QStringLiteral(".png"));
    WritePageLine(cellOpening(cellClass) +
                  pictureTag(picture, "\" width=\"16\" height=\"16\"  class=\"imgFloatLeft\"") +
                  specsheet::ShownSupportStatus(status) + QStringLiteral("</td>"));
}

void WriteInitialPriceCell(const plistDict& record, const QString& key, const QString& cellClass) {
    const QString code = store::PriceCurrencyCode(
        store::preferences().string(QStringLiteral("Currency"), QStringLiteral("USD")));
    const QString flag = code.isEmpty() ? QString()
                                        : specsheet::PictureFile(QStringLiteral("Flags32"),
                                                                 code + QStringLiteral(".png"));
    WritePageLine(cellOpening(cellClass) +
                  pictureTag(flag, "\" width=\"16\" height=\"16\" class=\"imgFloatLeft\"") +
                  record.ReadText(key, QStringLiteral("--")) + QStringLiteral("</td>"));
}

void WriteColorsCell(const plistDict& record, const QString& key, const QString& cellClass) {
    if (!record.Exists(QStringLiteral("ColorValue"))) {
        WritePlainValueCell(record, key, cellClass);
        return;
    }
    WritePageLine(cellOpening(cellClass) + specsheet::ColorSwatches(record) +
                  QStringLiteral("</td>"));
}

ValueCell ValueCellFor(const QString& label) {
    for (const SpecialLabel& special : kSpecialLabels) {
        if (specsheet::SameText(label, QLatin1String(special.label))) {
            return special.cell;
        }
    }
    return WritePlainValueCell;
}

}  // namespace compare
