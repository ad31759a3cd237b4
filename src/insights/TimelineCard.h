#pragma once

#include <QtGlobal>
#include <map>
#include <optional>

namespace insights {

struct CollectionSources;

// The Timeline card's figures: My Models entries per model year of their catalog models.
struct TimelineCounts {
    // Year to count; absent until the first load. Only years from 1970 on.
    std::optional<std::map<qint64, qint64>> yearCounts;
    qint64 minYear = 0;
    qint64 maxYear = 0;
};

// Counts the entries by the ModelYear the search cache gives their ModelUUID. After a load
// that counted nothing the map is empty, minYear 999999 and maxYear 0.
TimelineCounts LoadTimelineCounts(const CollectionSources& sources);

}  // namespace insights
