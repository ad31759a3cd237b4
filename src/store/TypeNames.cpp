#include "store/TypeNames.h"

#include "store/plistText.h"

namespace TypeNames {

#define VX_TYPE_NAME(function, text)                      \
    const QString& function() {                           \
        static const QString name = QStringLiteral(text); \
        return name;                                      \
    }

VX_TYPE_NAME(string, "string")
VX_TYPE_NAME(integer, "integer")
VX_TYPE_NAME(real, "real")
VX_TYPE_NAME(boolean, "boolean")
VX_TYPE_NAME(date, "date")
VX_TYPE_NAME(data, "data")
VX_TYPE_NAME(dict, "dict")
VX_TYPE_NAME(array, "array")

#undef VX_TYPE_NAME

bool isContainer(const QString& type) {
    return plistText::EqualsIgnoringCase(type, dict()) ||
           plistText::EqualsIgnoringCase(type, array());
}

QString fromElementName(QByteArrayView name) {
    for (const QString* known : {&string(), &integer(), &real(), &date(), &data()}) {
        if (name.size() == known->size() && QLatin1StringView(name) == *known) {
            return *known;
        }
    }
    return QString::fromUtf8(name);
}

}  // namespace TypeNames
