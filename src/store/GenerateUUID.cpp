#include "store/GenerateUUID.h"

#include <QUuid>

namespace InfoWindowMethods {

QString VXGenerateUUID() {
    return QString::fromLatin1(QUuid::createUuid().toRfc4122().toHex().toUpper());
}

}  // namespace InfoWindowMethods
