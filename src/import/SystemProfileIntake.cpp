#include "import/SystemProfileIntake.h"

#include <plist/plist.h>

#include <QString>
#include <cstdlib>
#include <limits>
#include <memory>

#include "import/ImportLimits.h"
#include "import/XmlPlistTree.h"
#include "platform/PlistTool.h"

namespace importing {
namespace {

struct NodeDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, NodeDeleter>;

Node parse(QByteArrayView bytes) {
    plist_t node = nullptr;
    if (!bytes.isEmpty() && bytes.size() < std::numeric_limits<uint32_t>::max()) {
        plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &node);
    }
    return Node(node);
}

// The XML reader refuses anything but one whole document; a binary report is read in its
// XML form.
Node parseReport(QByteArrayView report) {
    if (!report.startsWith("bplist")) {
        return Node(ReadXmlPlistTree(report, IsPrunedDataType));
    }
    const auto xml = platform::PlistTool::toXml(report.toByteArray());
    return xml ? Node(ReadXmlPlistTree(*xml, IsPrunedDataType)) : nullptr;
}

QString textOf(plist_t value) {
    char* text = nullptr;
    uint64_t length = 0;
    QString result;
    if (plist_get_node_type(value) == PLIST_STRING) {
        plist_get_string_val(value, &text);
        result = QString::fromUtf8(text);
    } else if (plist_get_node_type(value) == PLIST_DATA) {
        plist_get_data_val(value, &text, &length);
        result = QString::fromLatin1(QByteArray(text, qsizetype(length)).toBase64());
    }
    std::free(text);
    return result;
}

// Keys are compared ignoring case, as the program's store compares them, so every key
// that it could read as the section's data type is tested.
bool isPrunedSection(plist_t section) {
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(section, &iterator);
    bool pruned = false;
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(section, iterator, &key, &value);
        if (key == nullptr) {
            break;
        }
        pruned = pruned || (QString::fromUtf8(key).compare(QLatin1String("_dataType"),
                                                           Qt::CaseInsensitive) == 0 &&
                            IsPrunedDataType(textOf(value)));
        std::free(key);
    }
    std::free(iterator);
    return pruned;
}

// Checks every section and removes the log and sync-services ones; false when a section
// is not a dictionary.
bool RemoveSPLogsDataType(plist_t sections) {
    for (uint32_t i = plist_array_get_size(sections); i-- > 0;) {
        plist_t section = plist_array_get_item(sections, i);
        if (plist_get_node_type(section) != PLIST_DICT) {
            return false;
        }
        if (isPrunedSection(section)) {
            plist_array_remove_item(sections, i);
        }
    }
    return true;
}

// The template's root with the sections under SystemProfile; a template that cannot be
// read gives a root of that one key.
Node wrap(Node sections, QByteArrayView templateXml) {
    Node root = parse(templateXml);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT) {
        root = Node(plist_new_dict());
    }
    plist_dict_set_item(root.get(), "SystemProfile", sections.release());
    return root;
}

}  // namespace

bool IsPrunedDataType(const QString& dataType) {
    return dataType.contains(QLatin1String("SPLogsDataType"), Qt::CaseInsensitive) ||
           dataType.contains(QLatin1String("SPSyncServicesDataType"), Qt::CaseInsensitive);
}

std::optional<QByteArray> SystemProfileIntake(QByteArrayView report, QByteArrayView templateXml) {
    if (report.size() > MaxSystemProfileBytes) {
        return std::nullopt;
    }
    Node sections = parseReport(report);
    if (!sections || plist_get_node_type(sections.get()) != PLIST_ARRAY ||
        !RemoveSPLogsDataType(sections.get())) {
        return std::nullopt;
    }
    const Node root = wrap(std::move(sections), templateXml);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    if (xml == nullptr) {
        return std::nullopt;
    }
    QByteArray text(xml, static_cast<qsizetype>(length));
    plist_to_xml_free(xml);
    return text;
}

}  // namespace importing
