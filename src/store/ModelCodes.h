#pragma once

#include <QStringView>

namespace store {

// Whether a model's list of serial-number codes ("VJ1 VWX W3N") holds `code` as one whole
// code, letter case ignored. A code found only inside a longer one belongs to another model.
bool ListsModelCode(QStringView codes, QStringView code);

}  // namespace store
