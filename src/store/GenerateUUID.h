#pragma once

#include <QString>

namespace InfoWindowMethods {

// A new identifier for a record the program makes: 32 hexadecimal digits, no hyphens.
QString VXGenerateUUID();

}  // namespace InfoWindowMethods
