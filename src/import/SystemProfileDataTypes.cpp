#include "import/SystemProfileDataTypes.h"

#include <plist/plist.h>

#include <algorithm>
#include <vector>

#include "import/DictionaryEntries.h"

namespace importing {
namespace {

QString textOf(plist_t value) {
    if (plist_get_node_type(value) == PLIST_STRING) {
        uint64_t length = 0;
        const char* text = plist_get_string_ptr(value, &length);
        return QString::fromUtf8(text, qsizetype(length));
    }
    if (plist_get_node_type(value) == PLIST_DATA) {
        uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(value, &length);
        return QString::fromLatin1(QByteArray(bytes, qsizetype(length)).toBase64());
    }
    return {};
}

}  // namespace

// An ASCII key is compared byte by byte; any other one as text.
bool IsDataTypeKey(QByteArrayView key) {
    constexpr QByteArrayView DataType = "_dataType";
    const bool ascii = std::all_of(key.begin(), key.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii) {
        return key.compare(DataType, Qt::CaseInsensitive) == 0;
    }
    return QAnyStringView::compare(QUtf8StringView(key.data(), key.size()), QLatin1String(DataType),
                                   Qt::CaseInsensitive) == 0;
}

// Keys are compared ignoring case, as the program's store compares them, so every key
// that it could read as the section's data type is visited.
void ForEachDataType(const void* tree, const std::function<void(const QString&)>& visit) {
    plist_t section = const_cast<void*>(tree);
    if (plist_get_node_type(section) != PLIST_DICT) {
        return;
    }
    forEachDictionaryEntry(section, [&visit](QByteArrayView key, plist_t value) {
        if (IsDataTypeKey(key)) {
            visit(textOf(value));
        }
    });
}

bool HasDataType(const void* section, const std::function<bool(const QString&)>& matches) {
    bool found = false;
    ForEachDataType(section, [&](const QString& dataType) { found = found || matches(dataType); });
    return found;
}

bool IsSystemProfilerSection(const void* section) {
    return HasDataType(section, [](const QString& dataType) {
        return dataType.compare(HardwareDataType, Qt::CaseInsensitive) == 0;
    });
}

bool IsSystemProfilerReport(const void* tree) {
    plist_t root = const_cast<void*>(tree);
    if (root == nullptr || plist_get_node_type(root) != PLIST_ARRAY) {
        return false;
    }
    const std::vector<plist_t> sections = arrayItems(root);
    return std::any_of(sections.begin(), sections.end(), IsSystemProfilerSection);
}

bool IsReadDataType(const QString& dataType) {
    for (QLatin1String read : {HardwareDataType, NetworkDataType, SoftwareDataType}) {
        if (dataType.compare(read, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

bool IsPrunedDataType(const QString& dataType) {
    return dataType.contains(QLatin1String("SPLogsDataType"), Qt::CaseInsensitive) ||
           dataType.contains(QLatin1String("SPSyncServicesDataType"), Qt::CaseInsensitive);
}

}  // namespace importing
