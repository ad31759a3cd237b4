#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QPainter;

// The countdown ring of the pause between questions and the score ring of the score page.
// Angles are radians from the positive x axis, growing clockwise on the screen.
namespace trivia {

struct RingArc {
    double startAngle = 0;
    double sweep = 0;
    QColor color;
};

// The countdown arc for current of maximum seconds left.
RingArc CountdownArc(double current, double maximum);

// The score band of a share of right answers: the named system colour of the ring and the
// pale tint of its halo in the light appearance.
struct ScoreBand {
    QString colorName;
    QColor lightTint;
};
ScoreBand ScoreBandFor(double share);
// The halo: the band's tint in the light appearance, a third of the ring colour in the dark.
QColor ScoreHalo(const ScoreBand& band, const QColor& ringColor, bool dark);
// The share as a whole percentage: "80%", "0%".
QString ScorePercentText(double share);

// Both rings read the appearance afresh at every paint.
void PaintCountdownRing(QPainter& g, const QSize& canvas, double current, double maximum);
void PaintScoreRing(QPainter& g, const QSize& canvas, qint64 correct, qint64 questionCount);

}  // namespace trivia
