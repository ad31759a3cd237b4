#pragma once

#include <QString>

class plistDict;

namespace compare {

// The value cells of a comparison row, one line each, with the class the row writer chose
// ("specValue" or "specDifference"). Reads of the record change nothing.
using ValueCell = void (*)(const plistDict& record, const QString& key, const QString& cellClass);

// The value as stored; "--" for a missing or empty value.
void WritePlainValueCell(const plistDict& record, const QString& key, const QString& cellClass);
// "Support Status": the status picture, when there is one, and the shown status.
void WriteSupportStatusCell(const plistDict& record, const QString& key, const QString& cellClass);
// "Initial Price": the flag of the user's currency, when there is one, and the price as
// stored ("--" when missing).
void WriteInitialPriceCell(const plistDict& record, const QString& key, const QString& cellClass);
// "Colors": the swatches of ColorValue; a record without ColorValue shows its value.
void WriteColorsCell(const plistDict& record, const QString& key, const QString& cellClass);

// The value cell the row's label chooses (ignoring case); the plain cell for any other.
ValueCell ValueCellFor(const QString& label);

}  // namespace compare
