#pragma once

#include <QColor>
#include <QList>
#include <functional>
#include <optional>

namespace shell {

// The system's named colours for the current appearance, as the appearance helpers read
// them. On Qt they come from the application palette: the alternating row backgrounds are
// Base and AlternateBase, the label colour WindowText, the secondary label colour
// PlaceholderText, the quaternary label and separator colours WindowText at a tenth of
// its opacity, and the accent colour Highlight.
struct SystemColors {
    // The platform may give no list.
    std::optional<QList<QColor>> alternatingContentBackgroundColors;
    QColor label;
    QColor secondaryLabel;
    QColor quaternaryLabel;
    QColor separator;
    QColor controlAccent;
};

SystemColors systemColors();

// Replaces where the system colours come from (tests); an empty source restores the palette.
void setSystemColorSourceForTesting(std::function<SystemColors()> source);

// Whether the application shows the dark appearance: its palette's window text is lighter
// than its window background (the forced appearances set such palettes too).
bool isDarkAppearance();

}  // namespace shell
