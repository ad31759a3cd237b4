#pragma once

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

// How the model list lays out and colours its cells, by mode and by the icon size
// preference (ModelIconPreviewSize), as plain values the painter applies.
namespace ModelListLook {

enum class IconSize { Large, Small, Other };

// "Large" or "Small" ignoring case; anything else is Other.
IconSize iconSize(const QString& preference);

struct RowLayout {
    int rowHeight;
    int textOffset;  // where the text of column 0 starts
};
RowLayout rowLayout(bool myModels, IconSize size);

// Where the row's icon goes in a cell of column 0; none when no icon is drawn.
std::optional<QRect> iconRect(bool myModels, IconSize size);

// The colour-label dot near the right end of the cell.
inline constexpr int kLabelSize = 12;
QRectF labelDotRect(QSize cell);

struct TextColors {
    QColor name;    // the cell's own text
    QColor second;  // the years lines under the name
};
TextColors textColors(bool selected, bool dark, bool activeWindow, const QColor& primary,
                      const QColor& secondary);

// Where the text lines go, relative to the point where the list would draw the text.
inline constexpr int kNameLift = 8;
QPoint secondLinePosition(QPoint text, int line);

}  // namespace ModelListLook
