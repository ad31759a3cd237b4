#include "store/TriviaTable.h"

#include "store/plist.h"

namespace InfoWindowMethods {
namespace {

const QString kVellotrixData = QStringLiteral("VellotrixData");
const QString kTrivia = QStringLiteral("Trivia");
const QString kAnswers = QStringLiteral("Answers");
const QString kQuestionAnswer = QStringLiteral("QuestionAnswer");

bool isPlayable(plistDict* entry) {
    if (entry == nullptr || !entry->Exists(kAnswers)) {
        return false;
    }
    const qint64 answers = entry->child(kAnswers)->count();
    const qint64 right = entry->GetInteger(kQuestionAnswer);
    return answers >= 1 && answers <= kTriviaAnswerSlots && right >= 0 && right < answers;
}

}  // namespace

plistDict* TriviaTable(plist* database) {
    if (database == nullptr || !database->root()->Exists(kVellotrixData)) {
        return nullptr;
    }
    plistDict* data = database->root()->child(kVellotrixData);
    return data->Exists(kTrivia) ? data->child(kTrivia) : nullptr;
}

QList<qint64> PlayableTriviaEntries(plist* database) {
    QList<qint64> playable;
    plistDict* table = TriviaTable(database);
    if (table == nullptr) {
        return playable;
    }
    for (qint64 i = 0; i < table->count(); ++i) {
        if (isPlayable(table->index(i))) {
            playable.append(i);
        }
    }
    return playable;
}

}  // namespace InfoWindowMethods
