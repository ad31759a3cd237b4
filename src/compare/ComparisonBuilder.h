#pragma once

#include "seams/ComparedModel.h"

namespace InfoWindowMethods {

// Writes the comparison page body of the models, in column order, into the page handover
// file: a header row of each model's icon and name (a link to the model on screen, the
// plain name for print), then the rows of the layout that the last model's category key
// chooses, and for print a credit line. A model that names no catalog record is left out.
// True when the file holds the whole page; false when it was not written.
bool IWCWBuildComparison(bool forPrint, const seams::ComparedModels& models);

}  // namespace InfoWindowMethods
