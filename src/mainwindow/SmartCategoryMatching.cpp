#include "mainwindow/SmartCategoryMatching.h"

#include "store/plistText.h"

namespace SmartCategoryMatching {

Test TestNamed(const QString& type) {
    if (plistText::EqualsIgnoringCase(type, QStringLiteral("Contains"))) {
        return Test::Contains;
    }
    if (plistText::EqualsIgnoringCase(type, QStringLiteral("Does not contain"))) {
        return Test::DoesNotContain;
    }
    if (plistText::EqualsIgnoringCase(type, QStringLiteral("ColorLabel"))) {
        return Test::ColorLabel;
    }
    return Test::Never;
}

bool Satisfied(const Condition& condition, const QString& value, qint64 colorLabel) {
    switch (condition.test) {
        case Test::Contains:
            return !value.isEmpty() &&
                   plistText::ContainsIgnoringCase(value, condition.searchString);
        case Test::DoesNotContain:
            return !value.isEmpty() &&
                   !plistText::ContainsIgnoringCase(value, condition.searchString);
        case Test::ColorLabel:
            return condition.colorLabelSelection == colorLabel;
        case Test::Never:
            return false;
    }
    return false;
}

bool Matches(const QString& matchCondition, qsizetype satisfied, qsizetype conditions) {
    if (plistText::EqualsIgnoringCase(matchCondition, QStringLiteral("Any"))) {
        return satisfied >= 1;
    }
    return satisfied >= conditions;
}

}  // namespace SmartCategoryMatching
