#pragma once

#include <QString>
#include <vector>

namespace seams {

// One column of a comparison: a catalog model by its category key and its index in that
// category's array.
struct ComparedModel {
    QString category;
    qint64 index = 0;
};

using ComparedModels = std::vector<ComparedModel>;

}  // namespace seams
