#pragma once

#include <QString>

namespace importing {

// A new entry's identifier: 32 hexadecimal digits.
QString NewEntryUUID();
// The time of the import as SQL date-time text, read from the program's clock.
QString ImportTimeText();

}  // namespace importing
