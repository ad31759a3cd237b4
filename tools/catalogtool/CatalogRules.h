#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class plistDict;

namespace catalogtool {

struct RuleResult {
    QString rule;
    QStringList violations;  // "Category / Model name: what is wrong"
};

// Checks the records of a loaded catalog against every consistency rule, in a fixed
// order; a rule with no violation has an empty list.
std::vector<RuleResult> checkConsistency(plistDict* catalog);

}  // namespace catalogtool
