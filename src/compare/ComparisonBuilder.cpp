#include "compare/ComparisonBuilder.h"

#include "BuildSettings.h"
#include "compare/ComparisonLayouts.h"
#include "compare/ComparisonRows.h"
#include "specsheet/PageStream.h"
#include "specsheet/RowWriter.h"
#include "specsheet/SheetDocuments.h"
#include "specsheet/SheetPictures.h"
#include "store/AppServices.h"
#include "store/plistDict.h"

namespace InfoWindowMethods {

namespace {

// The model's icon, declared 64 by 64 in both sizes; an empty cell without the picture, so
// the names stay above their columns.
QString iconCell(const QString& iconName) {
    const QString folder = appServices().GlobalUseRetinaGraphics ? QStringLiteral("Models128")
                                                                 : QStringLiteral("Models64");
    const QString icon = specsheet::PictureFile(folder, iconName);
    QString cell = QStringLiteral("<th scope=\"row\" class=\"specDescription\">");
    if (!icon.isEmpty()) {
        cell += QStringLiteral("<img src=\"") + specsheet::FileUrl(icon) +
                QStringLiteral("\" width=\"64\" height=\"64\">");
    }
    return cell + QStringLiteral("</th>");
}

// Each word of the name kept whole, so that a name breaks only at its spaces, never after a
// hyphen ("15-inch").
QString wholeWords(const QString& name) {
    QStringList words = name.split(u' ');
    for (QString& word : words) {
        word = QStringLiteral("<span class=\"word\">") + word + QStringLiteral("</span>");
    }
    return words.join(u' ');
}

QString titleCell(const plistDict& record, bool forPrint) {
    const QString name = wholeWords(record.ReadText(QStringLiteral("ModelName")));
    const QString title =
        forPrint
            ? name
            : ModelLink(QStringLiteral("vltx://") + record.ReadText(QStringLiteral("UUID")), name);
    return QStringLiteral("<td class=\"modeltitle\">") + title + QStringLiteral("</td>");
}

QString creditLine() {
    return QStringLiteral("<p><credit>Printed by Vellotrix, ") +
           QString::fromUtf8(build_settings::kProductUrl) +
           QStringLiteral(". Product names are trademarks of their owner.</credit></p>");
}

}  // namespace

bool IWCWBuildComparison(bool forPrint, const seams::ComparedModels& models) {
    specsheet::PageStream page;
    page.WriteLine(QStringLiteral("<div id=\"infowindow\" class=\"panel\">"));
    page.WriteLine(QStringLiteral("<p></p>"));
    page.WriteLine(QStringLiteral("<table class=\"specTable\">"));
    page.WriteLine(QStringLiteral("<tr>"));
    std::vector<const plistDict*> records;
    QString layoutKey;
    QString layoutIconName;
    for (const seams::ComparedModel& model : models) {
        const plistDict* record = specsheet::CatalogRecord(model.category, model.index);
        if (record == nullptr) {
            continue;
        }
        records.push_back(record);
        layoutKey = model.category;
        layoutIconName = record->ReadText(QStringLiteral("AppleFileIcon"));
        page.WriteLine(iconCell(layoutIconName));
        page.WriteLine(titleCell(*record, forPrint));
    }
    page.WriteLine(QStringLiteral("</tr>"));
    compare::ComparisonRows rows(std::move(records));
    compare::WriteComparisonLayout(layoutKey, layoutIconName, rows);
    IWCWAddSpace();
    IWCWAddSpace();
    page.WriteLine(QStringLiteral("</table>"));
    page.WriteLine(QStringLiteral("<p></p>"));
    if (forPrint) {
        page.WriteLine(creditLine());
    }
    page.WriteLine(QStringLiteral("</div>"));
    return page.SaveAsPageHandover();
}

}  // namespace InfoWindowMethods
