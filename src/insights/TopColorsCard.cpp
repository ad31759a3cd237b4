/*
 * Finds the collection's most frequent colours and shows them as labelled discs. LoadTopColors
 * resolves each entry's colour id to a name and a value, groups by name and ranks the groups; the
 * two lists it returns are matched by index. LayOutTopColors parses the values through SwatchColor
 * and places the discs, or an empty state if there are no names, and DrawTopColors paints
 * whichever it finds.
 */
#include "insights/TopColorsCard.h"

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

#include "insights/CollectionSources.h"
#include "shell/NamedColors.h"

namespace insights {
namespace {

// The layout divides the width by a literal 5 and 10, so a change here needs one there too.
constexpr qsizetype kShownColors = 5;
constexpr FontSpec kLabelFont{13, false};
constexpr qreal kSwatchSize = 24;

// Counts by a text key, letter case ignored; the key keeps the form met first.
struct Tally {
    QStringList keys;
    QList<qint64> counts;

    // Both lists grow together, which keeps a key and its count at the same index. Adding "FF0000"
    // and then "ff0000" leaves one key, "FF0000", with count 2.
    qsizetype add(const QString& key) {
        qsizetype at = indexIgnoringCase(keys, key);
        if (at < 0) {
            keys.append(key);
            counts.append(0);
            at = keys.size() - 1;
        }
        ++counts[at];
        return at;
    }
};

struct ColorGroup {
    QString name;
    Tally values;
    qint64 total = 0;
};

QString representative(const Tally& values) {
    qint64 best = -1;
    QString value;
    for (qsizetype i = 0; i < values.keys.size(); ++i) {
        // The strict comparison keeps the earlier value on a tie. Starting from -1 lets the first
        // key win at once; an empty tally yields an empty string.
        if (values.counts[i] > best) {
            best = values.counts[i];
            value = values.keys[i];
        }
    }
    return value;
}

// Scales each channel to 70 percent and drops the fraction, so 255 becomes 178. The result is
// opaque.
QColor darkened(const QColor& color) {
    return QColor(int(color.red() * 0.7), int(color.green() * 0.7), int(color.blue() * 0.7));
}

}  // namespace

TopColors LoadTopColors(const CollectionSources& sources) {
    plistDict* details = sources.catalogTable(QStringLiteral("ColorDetails"));
    std::vector<ColorGroup> groups;
    for (plistDict* entry : sources.entries()) {
        const QString id = existingText(entry, QStringLiteral("ModelColor"));
        if (id.isEmpty() || id.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0) {
            continue;
        }
        plistDict* record = existingNode(details, id);
        const QString name = existingText(record, QStringLiteral("Name"));
        const QString value = existingText(record, QStringLiteral("Value"));
        if (name.isEmpty() || value.isEmpty()) {
            continue;
        }
        // Different ids that share a name fall into one group, and their values are then tallied
        // inside it. New groups go to the end, so the vector holds them in the order first met.
        auto group = std::find_if(groups.begin(), groups.end(), [&name](const ColorGroup& g) {
            return g.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (group == groups.end()) {
            // Inserting may move the vector's storage, so the iterator has to be taken from the
            // call's result before it is used below.
            group = groups.insert(groups.end(), ColorGroup{name, {}, 0});
        }
        group->values.add(value);
        ++group->total;
    }
    // Needs a stable sort: a plain one could reorder groups with equal totals and change which
    // make the cut.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const ColorGroup& a, const ColorGroup& b) { return a.total > b.total; });
    TopColors top;
    for (const ColorGroup& group : groups) {
        if (top.names.size() == kShownColors) {
            break;
        }
        top.names.append(group.name);
        top.hexes.append(representative(group.values));
    }
    return top;
}

QColor SwatchColor(const QString& hex) {
    QString digits = hex;
    if (const qsizetype at = digits.indexOf(u'#'); at >= 0) {
        digits.remove(at, 1);
    }
    static const QRegularExpression sixHexDigits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!sixHexDigits.match(digits).hasMatch()) {
        return QColor(0, 0, 0);
    }
    // The text has no alpha digits, and fromRgb ignores that part and gives an opaque colour:
    // "007AFF" becomes 0, 122, 255.
    return QColor::fromRgb(QRgb(digits.toUInt(nullptr, 16)));
}

TopColorsChart LayOutTopColors(const TopColors& colors, QSizeF size, const TextMetrics& metrics,
                               bool dark, const QColor& emptyTextColor) {
    TopColorsChart chart;
    const qreal width = size.width();
    const qreal height = size.height();
    if (colors.names.isEmpty()) {
        chart.emptyState = LayOutEmptyState(
            QStringLiteral("paintpalette"), QStringLiteral("Select the color of your devices"),
            size, metrics, emptyTextColor,
            shell::namedSystemColor(QStringLiteral("secondaryLabelColor")), false);
        return chart;
    }
    const qreal ascent = metrics.ascent(kLabelFont);
    // The disc is centred in the upper half and the label in the lower. At height 100 the disc
    // starts at 13, and an ascent of 12 puts the baseline at 81.
    const qreal swatchTop = (height / 2 - kSwatchSize) / 2;
    const qreal labelBaseline = height / 2 + height / 4 + ascent / 2;
    const QColor textColor = shell::namedSystemColor(QStringLiteral("textColor"));
    // Guards the indexing below against lists of unequal length; surplus names or values are
    // ignored.
    const qsizetype n = std::min(colors.names.size(), colors.hexes.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Columns are always a fifth of the width, so fewer colours fill from the left instead of
        // spreading out. At width 300 the centres are 30, 90, 150 and so on.
        const qreal cx = qreal(i) * width / 5 + width / 10;
        const QColor fill = SwatchColor(colors.hexes[i]);
        const QString& name = colors.names[i];
        const qreal labelWidth = metrics.width(name, kLabelFont);
        // The outline is white in dark mode and otherwise a darker shade of the fill, which keeps
        // pale discs visible.
        chart.swatches.push_back(
            {QRectF(cx - kSwatchSize / 2, swatchTop, kSwatchSize, kSwatchSize), fill,
             dark ? QColor(255, 255, 255) : darkened(fill),
             PlacedText{name, kLabelFont, {cx - labelWidth / 2, labelBaseline}, textColor}});
    }
    return chart;
}

void DrawTopColors(QPainter& g, const TopColorsChart& chart, qreal devicePixelRatio) {
    // An empty state replaces the swatches entirely; it is also the only part that uses the device
    // pixel ratio.
    if (chart.emptyState) {
        DrawEmptyState(g, *chart.emptyState, devicePixelRatio);
        return;
    }
    for (const TopColorsChart::Swatch& swatch : chart.swatches) {
        g.setPen(QPen(swatch.outline, 1));
        g.setBrush(swatch.fill);
        g.drawEllipse(swatch.disc);
        drawText(g, swatch.label);
    }
}

}  // namespace insights
