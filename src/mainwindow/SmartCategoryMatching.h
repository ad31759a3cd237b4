#pragma once

#include <QString>

// How a Smart Category's conditions decide whether a catalog model is listed.
namespace SmartCategoryMatching {

enum class Test { Contains, DoesNotContain, ColorLabel, Never };

// The test a condition's Type names, letter case ignored: "Contains", "Does not contain",
// "ColorLabel"; any other text is never satisfied.
Test TestNamed(const QString& type);

// One condition as the Smart Category editor stores it.
struct Condition {
    Test test = Test::Never;
    QString searchString;
    qint64 colorLabelSelection = 0;
};

// Whether the model satisfies the condition: `value` is its text under the condition's
// specification, `colorLabel` its colour label (1: none). Texts match as one substring,
// letter case ignored; an empty search text occurs in every non-empty value, and an empty
// value satisfies neither text test.
bool Satisfied(const Condition& condition, const QString& value, qint64 colorLabel);

// Whether a model that satisfies `satisfied` of `conditions` conditions is listed: under
// "Any" (letter case ignored) one is enough, under anything else all are needed.
bool Matches(const QString& matchCondition, qsizetype satisfied, qsizetype conditions);

}  // namespace SmartCategoryMatching
