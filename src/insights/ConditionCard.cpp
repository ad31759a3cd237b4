#include "insights/ConditionCard.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "insights/CollectionSources.h"
#include "shell/NamedColors.h"
#include "store/plistDict.h"

namespace insights {
namespace {

struct ConditionRow {
    QString name;
    QColor color;
    qint64 count = 0;
};

QColor blended(const QColor& color, const QColor& with, qreal fraction) {
    const auto mix = [fraction](int a, int b) {
        return int(std::lround((1 - fraction) * a + fraction * b));
    };
    return QColor(mix(color.red(), with.red()), mix(color.green(), with.green()),
                  mix(color.blue(), with.blue()));
}

}  // namespace

QColor ConditionColor(const QString& colorName) {
    const auto is = [&colorName](const char* name) {
        return colorName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("Green")) {
        return shell::namedSystemColor(QStringLiteral("systemGreenColor"));
    }
    if (is("LightGreen")) {
        return blended(shell::namedSystemColor(QStringLiteral("systemGreenColor")),
                       shell::namedSystemColor(QStringLiteral("whiteColor")), 0.33);
    }
    if (is("Yellow")) {
        return shell::namedSystemColor(QStringLiteral("systemYellowColor"));
    }
    if (is("Orange")) {
        return shell::namedSystemColor(QStringLiteral("systemOrangeColor"));
    }
    if (is("Red")) {
        return shell::namedSystemColor(QStringLiteral("systemRedColor"));
    }
    return shell::namedSystemColor(QStringLiteral("systemGrayColor"));
}

ConditionCounts LoadConditionCounts(const CollectionSources& sources) {
    QHash<QString, ConditionRow> rows;
    QStringList order;
    if (plistDict* table = sources.catalogTable(QStringLiteral("MyModelsCondition"))) {
        for (qint64 i = 0; i < table->count(); ++i) {
            plistDict* row = table->index(i);
            const QString id = existingText(row, QStringLiteral("conditionUUID")).toLower();
            const QString name = existingText(row, QStringLiteral("ConditionName"));
            if (id.isEmpty() || name.isEmpty() || rows.contains(id)) {
                continue;
            }
            rows.insert(
                id, {name, ConditionColor(existingText(row, QStringLiteral("ConditionColor")))});
            order.append(id);
        }
    }
    ConditionCounts counts;
    for (plistDict* entry : sources.entries()) {
        const auto found =
            rows.find(existingText(entry, QStringLiteral("DeviceCondition")).toLower());
        if (found != rows.end()) {
            ++found->count;
            ++counts.totalRated;
        }
    }
    for (const QString& id : order) {
        const ConditionRow& row = rows[id];
        if (row.count > 0) {
            counts.labels.append(row.name);
            counts.counts.append(row.count);
            counts.colors.append(row.color);
        }
    }
    return counts;
}

ConditionChart LayOutCondition(const ConditionCounts& counts, QSize size,
                               const TextMetrics& metrics, bool dark,
                               const QColor& emptyTextColor) {
    ConditionChart chart;
    if (counts.totalRated == 0 || counts.counts.isEmpty()) {
        chart.emptyState = LayOutEmptyState(
            QStringLiteral("checkmark.seal"),
            QStringLiteral("Select the condition of your devices"), size, metrics, emptyTextColor,
            shell::namedSystemColor(QStringLiteral("secondaryLabelColor")), false);
        return chart;
    }
    std::vector<RingEntry> entries;
    const qsizetype n =
        std::min({counts.labels.size(), counts.counts.size(), counts.colors.size()});
    for (qsizetype k = 0; k < n; ++k) {
        entries.push_back({counts.labels[k], double(counts.counts[k]), counts.colors[k]});
    }
    const QColor primary = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const QColor secondary = dark ? QColor(235, 235, 245, 153) : QColor(60, 60, 67, 153);
    const RingStyle style{primary, secondary, primary,
                          shell::namedSystemColor(QStringLiteral("separatorColor")), false};
    chart.ring = LayOutRing(entries, double(counts.totalRated), size, metrics, style);
    return chart;
}

void DrawCondition(QPainter& g, const ConditionChart& chart, qreal devicePixelRatio) {
    if (chart.ring) {
        DrawRing(g, *chart.ring);
    } else if (chart.emptyState) {
        DrawEmptyState(g, *chart.emptyState, devicePixelRatio);
    }
}

}  // namespace insights
