#pragma once

#include <QList>

class plist;
class plistDict;

namespace InfoWindowMethods {

// Answers a trivia question can show: the trivia window has four answer slots.
inline constexpr qint64 kTriviaAnswerSlots = 4;

// The catalog's trivia table (VellotrixData / Trivia); nullptr when the catalog has none.
plistDict* TriviaTable(plist* database);

// The element numbers, in table order, of the trivia entries a game can show: one to four
// answers and a QuestionAnswer that names one of them (a missing one names the first).
QList<qint64> PlayableTriviaEntries(plist* database);

}  // namespace InfoWindowMethods
