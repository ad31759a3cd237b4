#include "insights/TypeCard.h"

#include <algorithm>
#include <array>

#include "insights/CollectionSources.h"
#include "shell/NamedColors.h"

namespace insights {
namespace {

const std::array<const char*, 11> kSlicePalette = {
    "systemBlueColor",  "systemRedColor",   "systemOrangeColor", "systemYellowColor",
    "systemGreenColor", "systemTealColor",  "systemIndigoColor", "systemPurpleColor",
    "systemPinkColor",  "systemBrownColor", "systemGrayColor"};

}  // namespace

TypeCounts LoadTypeCounts(const CollectionSources& sources) {
    TypeCounts counts;
    for (plistDict* entry : sources.entries()) {
        const QString modelUUID = existingText(entry, QStringLiteral("ModelUUID"));
        const QString name = sources.searchField(modelUUID, QStringLiteral("ModelCategoryDisplay"));
        if (name.trimmed().isEmpty()) {
            continue;
        }
        const qsizetype at = indexIgnoringCase(counts.categories, name);
        if (at >= 0) {
            counts.values[at] += 1;
        } else {
            counts.categories.append(name);
            counts.values.append(1);
        }
    }
    return counts;
}

std::optional<RingChart> LayOutTypeRing(const TypeCounts& counts, QSize size,
                                        const TextMetrics& metrics) {
    if (counts.categories.isEmpty() || counts.categories.size() != counts.values.size()) {
        return std::nullopt;
    }
    std::vector<RingEntry> entries;
    double total = 0;
    for (qsizetype i = 0; i < counts.values.size(); ++i) {
        if (counts.values[i] > 0) {
            entries.push_back({counts.categories[i], counts.values[i], {}});
            total += counts.values[i];
        }
    }
    if (entries.empty() || total <= 0) {
        return std::nullopt;
    }
    std::stable_sort(entries.begin(), entries.end(), [](const RingEntry& a, const RingEntry& b) {
        if (a.value != b.value) {
            return a.value > b.value;
        }
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    for (size_t k = 0; k < entries.size(); ++k) {
        entries[k].color =
            shell::namedSystemColor(QLatin1String(kSlicePalette[k % kSlicePalette.size()]));
    }
    const RingStyle style{shell::namedSystemColor(QStringLiteral("labelColor")),
                          shell::namedSystemColor(QStringLiteral("secondaryLabelColor")),
                          shell::namedSystemColor(QStringLiteral("textColor")),
                          shell::namedSystemColor(QStringLiteral("separatorColor")), true};
    return LayOutRing(entries, total, size, metrics, style);
}

}  // namespace insights
