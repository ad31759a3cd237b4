#include "import/SystemProfileIntake.h"

#include <plist/plist.h>

#include <QString>
#include <cstdlib>
#include <limits>
#include <memory>

#include "import/ImportLimits.h"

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

// An XML report must end with its closing tag; only blank space may follow.
bool endsWithTheDocument(QByteArrayView report) {
    if (report.startsWith("bplist")) {
        return true;
    }
    const QByteArrayView closing("</plist>");
    const qsizetype end = QByteArrayView(report).lastIndexOf(closing);
    if (end < 0) {
        return false;
    }
    for (char c : report.sliced(end + closing.size())) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            return false;
        }
    }
    return true;
}

QString dataTypeOf(plist_t section) {
    plist_t type = plist_dict_get_item(section, "_dataType");
    if (type == nullptr || plist_get_node_type(type) != PLIST_STRING) {
        return {};
    }
    char* text = nullptr;
    plist_get_string_val(type, &text);
    const QString dataType = QString::fromUtf8(text);
    std::free(text);
    return dataType;
}

// Checks every section and removes the pruned ones; false when one is not a dictionary.
bool pruneSections(plist_t sections) {
    for (uint32_t i = plist_array_get_size(sections); i-- > 0;) {
        plist_t section = plist_array_get_item(sections, i);
        if (plist_get_node_type(section) != PLIST_DICT) {
            return false;
        }
        if (IsPrunedDataType(dataTypeOf(section))) {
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
    if (report.size() > MaxSystemProfileBytes || !endsWithTheDocument(report)) {
        return std::nullopt;
    }
    Node sections = parse(report);
    if (!sections || plist_get_node_type(sections.get()) != PLIST_ARRAY ||
        !pruneSections(sections.get())) {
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
