#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <optional>

// The arithmetic of the benchmark results window: heading, score type, bar widths and the
// places of the rows and the divider.
namespace performance {

inline constexpr int kTrackWidth = 311;
inline constexpr int kRowStep = 50;
inline constexpr int kFirstRowWindowHeight = 194;

// The model's full name, or its short name when the full one has more than 51 characters.
QString Heading(const QString& modelName, const QString& shortName);

// The segment and the score type ("Single-Core", "Multi-Core", "Metal") that the
// preference PerformanceScoresType chooses; "Metal" without GPU scores falls back to
// single-core. Nothing for an unknown preference.
struct ScoreType {
    int segment;
    QString coreType;
};
std::optional<ScoreType> ScoreTypeFor(const QString& preference, bool hasMetal);
// The preference a segment stands for: "SingleCore", "MultiCore" or "Metal".
QString PreferenceForSegment(int segment);

// The score's bar in pixels: the text's leading number against the catalog's maximum,
// truncated and kept within the track; 0 for a maximum of 0 or less.
int BarWidth(const QString& scoreText, qint64 maximum);
// The text's leading decimal number, 0 when it starts with none.
double LeadingNumber(const QString& text);

QColor BarColor(const QString& coreType);

// The tops of the controls of the row at a position (0 for the first shown) and the
// window's height for a number of rows.
struct RowTops {
    int speed;
    int track;
    int score;
};
RowTops RowTopsAt(int position);
int WindowHeightFor(int rows);

// The two pieces of the divider on each side of the segmented control.
struct DividerPieces {
    QRect left;
    QRect right;
};
DividerPieces Divider(int dividerWidth, int dividerIndent, bool macOS26);

}  // namespace performance
