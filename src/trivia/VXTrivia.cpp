#include "trivia/VXTrivia.h"

#include <algorithm>
#include <random>

#include "platform/Symbols.h"
#include "shell/NamedColors.h"

namespace VXTrivia {
namespace {

std::function<void(QList<qint64>&)>& shuffleOverride() {
    static std::function<void(QList<qint64>&)> shuffle;
    return shuffle;
}

QImage symbolPicture(const QString& name, int size, const QString& tint) {
    return platform::Symbols::image(name, QSize(size, size), shell::namedSystemColor(tint));
}

}  // namespace

void VXTLoadAnswerImages() {
    VXTGreenAnswer =
        symbolPicture(QStringLiteral("checkmark.circle.fill"), 32, QStringLiteral("greenColor"));
    VXTRedAnswer = symbolPicture(QStringLiteral("x.circle.fill"), 32, QStringLiteral("redColor"));
    VXTScoreCurrent = ScorePicture(0);
}

QString ScoreSymbolName(qint64 score) {
    return QString::number(score) + QStringLiteral(".square.fill");
}

QImage ScorePicture(qint64 score) {
    return symbolPicture(ScoreSymbolName(score), 64, QStringLiteral("orangeColor"));
}

void Shuffle(QList<qint64>& items) {
    if (shuffleOverride()) {
        shuffleOverride()(items);
        return;
    }
    static std::mt19937_64 engine{std::random_device{}()};
    std::shuffle(items.begin(), items.end(), engine);
}

void setShuffleForTesting(std::function<void(QList<qint64>&)> shuffle) {
    shuffleOverride() = std::move(shuffle);
}

QList<qint64> DrawQuestions(QList<qint64> playable) {
    Shuffle(playable);
    return playable.first(std::min<qint64>(playable.size(), kQuestionsPerGame));
}

QString QuestionCountText(qint64 questionIndex, qint64 questionCount) {
    return QStringLiteral("Question %1 of %2").arg(questionIndex + 1).arg(questionCount);
}

QString ScoreSentence(qint64 correct, qint64 questionCount) {
    return QStringLiteral("You got %1 out of %2 questions correct").arg(correct).arg(questionCount);
}

}  // namespace VXTrivia
