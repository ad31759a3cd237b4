#pragma once

#include "seams/ComparedModel.h"

namespace store {

// The models of the preference array "Comparison", in column order, read without adding
// anything to the preferences: no array (or no preferences) gives none, an element without
// "ModelIndex" stands for index 0, and one whose index is no whole number for index -1,
// which names no model.
seams::ComparedModels ComparisonPreference();

}  // namespace store
