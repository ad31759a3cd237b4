#pragma once

#include <QFont>

class QWidget;

namespace kit {

// Text sizes are pixels of the window, as the layouts that hold the text are: a label
// sized for 26-pixel text holds it whatever the screen's dots per inch.
QFont pixelFont(int pixels, bool bold = false);
void setPixelSize(QFont& font, int pixels);
// Keeps the widget's other font settings.
void setPixelSize(QWidget& widget, int pixels);

// Whether the text, wrapped at word boundaries, fits the box in the font.
bool wrappedTextFits(const QFont& font, const QString& text, const QSize& box);
// The largest pixel size, at most `largest`, at which the wrapped text fits the box; the
// smallest readable size when none does.
int fittingPixelSize(QFont font, const QString& text, const QSize& box, int largest);

}  // namespace kit
