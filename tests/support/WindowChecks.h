#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace test {

// The contrast ratio of two colours as WCAG 2 defines it: 1 (none) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

// What an area of a picture shows: its most frequent colour taken as the background, the
// colour farthest from it in contrast as the text.
struct ContrastSample {
    QColor background;
    QColor foreground;
    double contrast = 1;
};
ContrastSample sampleContrast(const QImage& shot, const QRect& area);

// Shows the window, waits until it is drawn and framed, grabs it and passes the picture to
// keepAndCheck. Answers the picture.
QImage shootWindow(QWidget* window, const QString& name);

// Keeps the window's picture in the build's screenshots folder as "<name>.png" ("<name>-2x"
// at a scale factor of 2) for a look by eye, and checks what a user sees of the window
// (expectWithinScreen, expectReadable).
void keepAndCheck(const QWidget* window, const QImage& shot, const QString& name);

// The window's frame as the window manager has it now.
QRect frameOnScreen(const QWidget* window);

// The window, with its frame, lies within the available area of its screen; one that cannot
// fit even at its minimum size starts inside it.
void expectWithinScreen(const QWidget* window, const QString& name);

// Every text the window shows meets WCAG AA against what is behind it: 4.5:1 for text,
// 3:1 for the box of a check box or radio button. The window's palette is checked role by
// role, and each visible, enabled label, button and field of the picture pixel by pixel
// (its most frequent colour taken as the background, the farthest from it as the text).
// Disabled controls are exempt, as WCAG exempts inactive ones.
void expectReadable(const QWidget* window, const QImage& shot, const QString& name);

}  // namespace test
