/*
 * Builds a tally of entries per model year in one pass over the collection, widening the year
 * range as it goes. Entries without a usable year are skipped before they touch either.
 */
#include "insights/TimelineCard.h"

#include <algorithm>

#include "insights/CollectionSources.h"
#include "store/plistText.h"

namespace insights {
namespace {

constexpr qint64 kFirstCountedYear = 1970;
constexpr qint64 kNoYearYet = 999999;

}  // namespace

TimelineCounts LoadTimelineCounts(const CollectionSources& sources) {
    TimelineCounts counts;
    counts.yearCounts.emplace();
    // Starting high here and at 0 for maxYear lets the first counted year set both: after a single
    // 2015, each is 2015.
    counts.minYear = kNoYearYet;
    counts.maxYear = 0;
    for (plistDict* entry : sources.entries()) {
        const QString modelUUID = existingText(entry, QStringLiteral("ModelUUID"));
        const QString yearText = sources.searchField(modelUUID, QStringLiteral("ModelYear"));
        if (yearText.isEmpty()) {
            continue;
        }
        const qint64 year = plistText::TextToNumber(yearText).integer;
        if (year < kFirstCountedYear) {
            continue;
        }
        counts.minYear = std::min(counts.minYear, year);
        counts.maxYear = std::max(counts.maxYear, year);
        ++(*counts.yearCounts)[year];
    }
    return counts;
}

}  // namespace insights
