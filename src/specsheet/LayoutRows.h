#pragma once

#include <QString>
#include <initializer_list>

#include "specsheet/SheetWriter.h"

namespace specsheet {

class ModelPage;

// One row of a layout: its label and its field key.
struct Row {
    const char* label;
    QString fieldKey;
};

// A heading, then its rows in order.
inline void WriteSection(SheetWriter& out, const char* heading, std::initializer_list<Row> rows) {
    out.AddHeading(QLatin1String(heading));
    for (const Row& row : rows) {
        out.CreateEntry(QLatin1String(row.label), row.fieldKey);
    }
}

// Rows under the heading before them.
inline void WriteRows(SheetWriter& out, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        out.CreateEntry(QLatin1String(row.label), row.fieldKey);
    }
}

// The heading "Environmental" and its four rows, only for a record that has "OpTempUS"
// whatever the units; the units are read only then.
void WriteOperatingConditions(const ModelPage& page, SheetWriter& out);

}  // namespace specsheet
