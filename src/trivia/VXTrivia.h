#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

// The state of a trivia game, kept for the whole program; the trivia window empties it
// when it closes.
namespace VXTrivia {

inline constexpr qint64 kQuestionsPerGame = 15;

// The questions of the current game in play order, as element numbers of the trivia table.
inline QList<qint64> VXTriviaQuestions;
inline qint64 VXTScoreCorrect = 0;
// The marks of a right and a wrong answer, and the score badge.
inline QImage VXTGreenAnswer;
inline QImage VXTRedAnswer;
inline QImage VXTScoreCurrent;

// Makes the three pictures above, the badge for a score of 0.
void VXTLoadAnswerImages();
// The badge of a score: "N.square.fill" at 64 × 64 in orange.
QImage ScorePicture(qint64 score);
QString ScoreSymbolName(qint64 score);

// Puts the items in a uniformly random order. Tests put their own order in place; an
// empty function restores the random one.
void Shuffle(QList<qint64>& items);
void setShuffleForTesting(std::function<void(QList<qint64>&)> shuffle);

// A game's draw: the playable entries shuffled, the first fifteen of them (all of them
// when there are fewer).
QList<qint64> DrawQuestions(QList<qint64> playable);

QString QuestionCountText(qint64 questionIndex, qint64 questionCount);
QString ScoreSentence(qint64 correct, qint64 questionCount);

}  // namespace VXTrivia
