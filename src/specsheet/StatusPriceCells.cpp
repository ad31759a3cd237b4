// The "Support Status", "Initial Price" and "Processor Speed" value cells. A missing
// status picture or flag leaves the text on its own.
#include "specsheet/PageStream.h"
#include "specsheet/RowWriter.h"
#include "specsheet/SheetDocuments.h"
#include "specsheet/SheetPictures.h"
#include "specsheet/SheetPreferences.h"
#include "specsheet/ValueCells.h"
#include "store/AppServices.h"
#include "store/PriceCurrency.h"
#include "store/plistDict.h"

namespace specsheet {

namespace {

void writePictureCell(const QString& picture, const QString& text) {
    const QString tag = picture.isEmpty() ? QString() : SmallPictureTag(picture);
    WritePageLine(QStringLiteral("<td class=\"specValue\">") + tag + text +
                  QStringLiteral("</td>"));
}

QString shownStatus(const QString& status) {
    if (SameText(status, QStringLiteral("Mixed2")) || SameText(status, QStringLiteral("Mixed3"))) {
        return QStringLiteral("Mixed");
    }
    return status;
}

}  // namespace

void WriteSupportStatusCell(const plistDict& record, const QString& fieldKey) {
    const QString status = record.ReadText(fieldKey, QStringLiteral("--"));
    writePictureCell(PictureFile(QStringLiteral("SupportStatus"), status + QStringLiteral(".png")),
                     shownStatus(status));
}

void WriteInitialPriceCell(const plistDict& record, const QString& fieldKey) {
    const QString folder = appServices().GlobalUseRetinaGraphics ? QStringLiteral("Flags32")
                                                                 : QStringLiteral("Flags16");
    const QString code = store::PriceCurrencyCode(
        PreferenceString(QStringLiteral("Currency"), QStringLiteral("USD")));
    const QString flag =
        code.isEmpty() ? QString() : PictureFile(folder, code + QStringLiteral(".png"));
    writePictureCell(flag, record.ReadText(fieldKey, QStringLiteral("--")));
}

void WriteProcessorSpeedCell(const plistDict& record, const QString& fieldKey) {
    const plistDict* results = record.FindChild(QStringLiteral("PerformanceResults"));
    if (results == nullptr || !results->Exists(QStringLiteral("Scores6"))) {
        WritePlainValueCell(record, fieldKey);
        return;
    }
    WritePageLine(QStringLiteral("<td class=\"specValue\">") +
                  InfoWindowMethods::ModelLink(QLatin1String(InfoWindowMethods::kOpenBenchmarks),
                                               record.ReadText(fieldKey, QStringLiteral("--"))) +
                  QStringLiteral("</td>"));
}

}  // namespace specsheet
