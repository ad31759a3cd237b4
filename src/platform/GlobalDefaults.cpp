#include "platform/GlobalDefaults.h"

#include <plist/plist.h>

#include <QFile>
#include <cstdlib>
#include <limits>
#include <memory>

#include "platform/Defaults.h"
#include "platform/PlistNode.h"

namespace platform {
namespace {

QString stringValue(plist_t value) {
    char* text = nullptr;
    plist_get_string_val(value, &text);
    const QString result = QString::fromUtf8(text);
    std::free(text);
    return result;
}

QString textOf(plist_t value) {
    switch (plist_get_node_type(value)) {
        case PLIST_STRING:
            return stringValue(value);
        case PLIST_BOOLEAN: {
            uint8_t flag = 0;
            plist_get_bool_val(value, &flag);
            return flag != 0 ? QStringLiteral("1") : QStringLiteral("0");
        }
        case PLIST_UINT: {
            uint64_t number = 0;
            plist_get_uint_val(value, &number);
            return QString::number(static_cast<qint64>(number));
        }
        case PLIST_REAL: {
            double number = 0;
            plist_get_real_val(value, &number);
            return QString::number(number);
        }
        default:
            return QString();
    }
}

}  // namespace

QString GlobalDefaults::domain() {
    return QStringLiteral(".GlobalPreferences");
}

QString GlobalDefaults::read(const QString& key) {
    const PlistNode root = readPlistDictionary(Defaults::fileOf(domain()));
    plist_t value =
        root ? plist_dict_get_item(static_cast<plist_t>(root.get()), key.toUtf8().constData())
             : nullptr;
    if (value == nullptr) {
        return QStringLiteral("The domain/default pair of (%1, %2) does not exist")
            .arg(domain(), key);
    }
    return textOf(value);
}

}  // namespace platform
