#include "dialogs/PerformanceLayout.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace performance {

QString Heading(const QString& modelName, const QString& shortName) {
    return modelName.size() > 51 ? shortName : modelName;
}

std::optional<ScoreType> ScoreTypeFor(const QString& preference, bool hasMetal) {
    const auto is = [&](const char* value) {
        return preference.compare(QLatin1String(value), Qt::CaseInsensitive) == 0;
    };
    if (is("MultiCore")) {
        return ScoreType{1, QStringLiteral("Multi-Core")};
    }
    if (is("Metal") && hasMetal) {
        return ScoreType{2, QStringLiteral("Metal")};
    }
    if (is("SingleCore") || is("Metal")) {
        return ScoreType{0, QStringLiteral("Single-Core")};
    }
    return std::nullopt;
}

QString PreferenceForSegment(int segment) {
    switch (segment) {
        case 1:
            return QStringLiteral("MultiCore");
        case 2:
            return QStringLiteral("Metal");
        default:
            return QStringLiteral("SingleCore");
    }
}

double LeadingNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

int BarWidth(const QString& scoreText, qint64 maximum) {
    if (maximum <= 0) {
        return 0;
    }
    const double width = std::trunc(LeadingNumber(scoreText) / double(maximum) * kTrackWidth);
    return int(std::clamp(width, 0.0, double(kTrackWidth)));
}

QColor BarColor(const QString& coreType) {
    return coreType == QLatin1String("Metal") ? QColor(189, 97, 246) : QColor(55, 141, 252);
}

RowTops RowTopsAt(int position) {
    const int step = kRowStep * position;
    return {133 + step, 160 + step, 156 + step};
}

int WindowHeightFor(int rows) {
    return kFirstRowWindowHeight + kRowStep * (std::max(rows, 1) - 1);
}

DividerPieces Divider(int dividerWidth, int dividerIndent, bool macOS26) {
    if (macOS26) {
        return {QRect(0, 107, dividerWidth, 1), QRect(dividerIndent, 107, dividerWidth, 1)};
    }
    return {QRect(0, 105, dividerWidth + 1, 1), QRect(dividerIndent - 1, 105, dividerWidth + 3, 1)};
}

}  // namespace performance
