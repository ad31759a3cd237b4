#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

// Which of the warranty lists ("In", "Leaving", "Out") an entry belongs to.
namespace WarrantyCoverage {

enum class Kind { In, Leaving, Out, None };

// The kind a list names, letter case ignored; None for any other text.
Kind KindNamed(const QString& name);

// When the coverage of a CoverageEndDate text ends: at the close of its last day, local
// time. None for an empty or unreadable text.
std::optional<QDateTime> CoverageEnd(const QString& endDateText);

// Whether an entry whose coverage ends at `end` (none: no end date) is listed for the kind
// at `now`. Recurring coverage is always In and never Leaving or Out; Leaving is the last
// 30 days of In. `recurring` is asked only when the answer depends on it.
bool Listed(Kind kind, const std::optional<QDateTime>& end, const QDateTime& now,
            const std::function<bool()>& recurring);

}  // namespace WarrantyCoverage
