#pragma once

#include <QList>
#include <QSize>
#include <QStringList>
#include <optional>

#include "insights/RingChart.h"

namespace insights {

struct CollectionSources;

// The Type card's figures: device-type names and how many entries have each.
struct TypeCounts {
    QStringList categories;  // as the search cache writes them, in the order first met
    QList<double> values;
};

// Counts the entries by the ModelCategoryDisplay the search cache gives their ModelUUID.
// Names that differ only in letter case count as one type, named as first met; names with
// other surrounding white space count apart.
TypeCounts LoadTypeCounts(const CollectionSources& sources);

// The ring by type, largest first (equal counts by name), in the system palette; nothing
// to draw (nullopt) when no type has a count above 0.
std::optional<RingChart> LayOutTypeRing(const TypeCounts& counts, QSize size,
                                        const TextMetrics& metrics);

}  // namespace insights
