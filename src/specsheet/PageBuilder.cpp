#include "specsheet/PageBuilder.h"

#include "specsheet/ModelPage.h"
#include "specsheet/PageGroups.h"
#include "specsheet/PageStream.h"
#include "specsheet/PageWriter.h"
#include "specsheet/RowWriter.h"
#include "specsheet/SheetDocuments.h"

namespace InfoWindowMethods {

bool IWBuildModel(const QString& category, qint64 index, const QString& segment) {
    specsheet::PageStream page;
    page.WriteLine(QStringLiteral("<div id=\"infowindow\" class=\"panel\">"));
    page.WriteLine(QStringLiteral("<table class=\"specTable\">"));
    page.WriteLine(QStringLiteral("<tr>"));
    if (const plistDict* record = specsheet::CatalogRecord(category, index)) {
        specsheet::PageWriter writer(category, index);
        specsheet::WriteSegment(specsheet::ModelPage(category, index, *record), segment, writer);
    }
    IWCWAddSpace();
    page.WriteLine(QStringLiteral("</table>"));
    page.WriteLine(QStringLiteral("</div>"));
    return page.SaveAsPageHandover();
}

}  // namespace InfoWindowMethods
