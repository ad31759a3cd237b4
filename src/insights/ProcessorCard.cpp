#include "insights/ProcessorCard.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "insights/CollectionSources.h"
#include "shell/NamedColors.h"

namespace insights {
namespace {

struct ProcessorGroup {
    const char* label;
    std::array<const char*, 2> families;
    const char* color;
};

const std::array<ProcessorGroup, 5> kGroups = {{
    {"6502 and 68K", {"68K", "6502"}, "systemOrangeColor"},
    {"PowerPC", {"PowerPC", nullptr}, "systemPurpleColor"},
    {"Intel", {"Intel", nullptr}, "systemBlueColor"},
    {"ARM (Apple silicon)", {"Apple silicon (ARM)", nullptr}, "systemTealColor"},
    {"ARM (Other)", {"ARM", nullptr}, "systemPinkColor"},
}};

constexpr qreal kBarTop = 20;
constexpr qreal kBarHeight = 16;
constexpr qreal kSegmentGap = 2;
constexpr qreal kSmallestSegment = 8;
constexpr qreal kColumnGap = 16;
constexpr qreal kColumnWidth = 180;
constexpr qreal kLegendTop = 50;
constexpr qreal kRowPitch = 22;
constexpr FontSpec kLegendFont{11, false};
const QString kEllipsis = QStringLiteral("…");

bool sameText(const QString& a, const char* b) {
    return b != nullptr && a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

int groupOf(const QString& family) {
    for (size_t g = 0; g < kGroups.size(); ++g) {
        for (const char* name : kGroups[g].families) {
            if (sameText(family, name)) {
                return int(g);
            }
        }
    }
    return -1;
}

QColor groupColor(const QString& label) {
    for (const ProcessorGroup& group : kGroups) {
        if (sameText(label, group.label)) {
            return shell::namedSystemColor(QLatin1String(group.color));
        }
    }
    return shell::namedSystemColor(QStringLiteral("systemBlueColor"));
}

qreal rounded(qreal value) {
    return qreal(std::llround(value));
}

void layOutBar(ProcessorChart& chart, const ProcessorCounts& counts, qsizetype n, double total,
               qreal width) {
    std::vector<qsizetype> shown;
    for (qsizetype i = 0; i < n; ++i) {
        if (counts.values[i] > 0) {
            shown.push_back(i);
        }
    }
    const qreal k = qreal(shown.size());
    const qreal gaps = kSegmentGap * std::max<qreal>(0, k - 1);
    const qreal room = std::max<qreal>(0, width - gaps);
    std::vector<qreal> raw;
    qreal sum = gaps;
    for (qsizetype i : shown) {
        raw.push_back(std::max(kSmallestSegment, counts.values[i] / total * room));
        sum += raw.back();
    }
    const qreal scale = sum > width && sum > 0 ? width / sum : 1;
    qreal cursor = 0;
    for (size_t j = 0; j < shown.size(); ++j) {
        const bool last = j + 1 == shown.size();
        const qreal x = rounded(cursor);
        qreal segmentWidth = std::max<qreal>(1, rounded(raw[j] * scale));
        if (last || x + segmentWidth > width) {
            segmentWidth = std::max<qreal>(1, width - x);
        }
        chart.segments.push_back({QRectF(x, kBarTop, segmentWidth, kBarHeight),
                                  groupColor(counts.categories[shown[j]]), j == 0, last});
        if (!last) {
            const qreal gap = std::min<qreal>(2, std::max<qreal>(0, width - (x + segmentWidth)));
            if (gap > 0) {
                chart.cuts.emplace_back(x + segmentWidth, kBarTop, gap, kBarHeight);
            }
        }
        cursor = x + segmentWidth + kSegmentGap;
    }
}

QString shortened(QString label, qreal room, const TextMetrics& metrics) {
    if (room <= 0 || metrics.width(label, kLegendFont) <= room) {
        return label;
    }
    while (label.size() > 1 && metrics.width(label + kEllipsis, kLegendFont) > room) {
        label.chop(1);
    }
    return label + kEllipsis;
}

void layOutLegend(ProcessorChart& chart, const ProcessorCounts& counts, qsizetype n, double total,
                  QSizeF size, const TextMetrics& metrics) {
    const qreal w = size.width();
    const int columns =
        std::max(1, int(std::floor((w + kColumnGap) / (kColumnWidth + kColumnGap))));
    const qreal columnWidth = (w - kColumnGap * (columns - 1)) / columns;
    const QColor valueColor = shell::namedSystemColor(QStringLiteral("secondaryLabelColor"));
    const QColor labelColor = shell::namedSystemColor(QStringLiteral("labelColor"));
    for (qsizetype i = 0; i < n; ++i) {
        const qreal x = rounded(qreal(i % columns) * (columnWidth + kColumnGap));
        const qreal y = rounded(kLegendTop + kRowPitch * qreal(i / columns));
        if (y + kRowPitch > size.height()) {
            break;
        }
        const double value = counts.values[i];
        const QString valueText = QStringLiteral("%1 (%2%)")
                                      .arg(std::llround(value))
                                      .arg(std::llround(value * 100 / total));
        const qreal baseline = rounded(y + 0.72 * kRowPitch);
        const qreal valueLeft = rounded(x + columnWidth - metrics.width(valueText, kLegendFont));
        const qreal labelLeft = rounded(x + 16);
        const qreal room = std::max<qreal>(0, valueLeft - labelLeft - 6);
        chart.legend.push_back(
            {QRectF(x, rounded(y + 6), 10, 10), groupColor(counts.categories[i]),
             PlacedText{valueText, kLegendFont, {valueLeft, baseline}, valueColor},
             PlacedText{shortened(counts.categories[i], room, metrics),
                        kLegendFont,
                        {labelLeft, baseline},
                        labelColor}});
    }
}

}  // namespace

ProcessorCounts LoadProcessorCounts(const CollectionSources& sources) {
    std::array<double, kGroups.size()> tally{};
    for (plistDict* entry : sources.entries()) {
        const QString modelUUID = existingText(entry, QStringLiteral("ModelUUID"));
        if (modelUUID.trimmed().isEmpty()) {
            continue;
        }
        const QString family =
            sources.searchField(modelUUID, QStringLiteral("ProcessorFamily")).trimmed();
        if (const int group = groupOf(family); group >= 0) {
            tally[size_t(group)] += 1;
        }
    }
    ProcessorCounts counts;
    for (size_t g = 0; g < kGroups.size(); ++g) {
        counts.categories.append(QLatin1String(kGroups[g].label));
        counts.values.append(tally[g]);
    }
    return counts;
}

ProcessorChart LayOutProcessors(const ProcessorCounts& counts, QSizeF size,
                                const TextMetrics& metrics, const QColor& emptyTextColor) {
    ProcessorChart chart;
    if (size.width() <= 0 || size.height() <= 0) {
        chart.nothing = true;
        return chart;
    }
    const qsizetype n = std::min(counts.categories.size(), counts.values.size());
    double total = 0;
    for (qsizetype i = 0; i < n; ++i) {
        total += std::max(0.0, counts.values[i]);
    }
    if (total <= 0) {
        chart.emptyState = LayOutEmptyState(
            QStringLiteral("cpu"),
            QStringLiteral("No processor information is available for your devices."), size,
            metrics, emptyTextColor, shell::namedSystemColor(QStringLiteral("secondaryLabelColor")),
            true);
        return chart;
    }
    const qreal width = std::max<qreal>(0, std::floor(size.width()));
    chart.track = QRectF(0, kBarTop, width, kBarHeight);
    chart.trackColor = shell::namedSystemColor(QStringLiteral("quaternaryLabelColor"));
    chart.cutColor = shell::namedSystemColor(QStringLiteral("windowBackgroundColor"));
    chart.dotOutline = shell::namedSystemColor(QStringLiteral("separatorColor"));
    layOutBar(chart, counts, n, total, width);
    layOutLegend(chart, counts, n, total, size, metrics);
    return chart;
}

void DrawProcessors(QPainter& g, const ProcessorChart& chart, qreal devicePixelRatio) {
    if (chart.nothing) {
        return;
    }
    if (chart.emptyState) {
        DrawEmptyState(g, *chart.emptyState, devicePixelRatio);
        return;
    }
    const qreal radius = kBarHeight / 2;
    g.setPen(Qt::NoPen);
    g.setBrush(chart.trackColor);
    g.drawRoundedRect(chart.track, radius, radius);
    for (const ProcessorChart::Segment& segment : chart.segments) {
        const QRectF& span = segment.span;
        g.setBrush(segment.color);
        if (!segment.roundedStart && !segment.roundedEnd) {
            g.drawRect(span);
            continue;
        }
        g.drawRoundedRect(span, radius, radius);
        if (span.width() > radius && !segment.roundedEnd) {
            g.drawRect(QRectF(span.right() - radius, span.top(), radius, span.height()));
        }
        if (span.width() > radius && !segment.roundedStart) {
            g.drawRect(QRectF(span.left(), span.top(), radius, span.height()));
        }
    }
    g.setBrush(chart.cutColor);
    for (const QRectF& cut : chart.cuts) {
        g.drawRect(cut);
    }
    for (const ProcessorChart::LegendRow& row : chart.legend) {
        g.setPen(QPen(chart.dotOutline, 1));
        g.setBrush(row.dotColor);
        g.drawEllipse(row.dot);
        drawText(g, row.value);
        drawText(g, row.label);
    }
}

}  // namespace insights
