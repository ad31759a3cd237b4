#include "mymodels/SQLDateTime.h"

namespace mymodels {

QString SQLDateTimeText(const QDateTime& moment) {
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace mymodels
