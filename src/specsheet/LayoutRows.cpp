/*
 * Writes the operating conditions of a record, asking for the key before anything reaches the
 * sheet, so that a record without it leaves no heading standing alone.
 */
#include "specsheet/LayoutRows.h"

#include "specsheet/ModelPage.h"

namespace specsheet {

void WriteOperatingConditions(const ModelPage& page, SheetWriter& out) {
    if (!page.has(QStringLiteral("OpTempUS"))) {
        return;
    }
    WriteSection(out, "Environmental",
                 {{"Operating Temperature", page.units("OpTempUS", "OpTempMetric")},
                  {"Nonoperating Temperature", page.units("NonOpTempUS", "NonOpTempMetric")},
                  {"Relative Humidity", "Humidity"},
                  {"Maximum Operating Altitude", page.units("AltitudeUS", "AltitudeMetric")}});
}

}  // namespace specsheet
