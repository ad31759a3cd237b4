#pragma once

#include <QByteArrayView>
#include <QString>

namespace importing {

// Text in the Mac OS Roman encoding, decoded through the system's converter.
QString FromMacRoman(QByteArrayView bytes);

}  // namespace importing
