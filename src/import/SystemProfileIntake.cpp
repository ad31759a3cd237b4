#include "import/SystemProfileIntake.h"

#include <plist/plist.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "import/DictionaryEntries.h"
#include "import/ImportLimits.h"
#include "import/PropertyListFile.h"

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

// Keys are compared ignoring case, as the program's store compares them, so every key
// that it could read as the section's data type is tested.
}  // namespace

bool HasDataType(const void* tree, const std::function<bool(const QString&)>& matches) {
    plist_t section = const_cast<void*>(tree);
    if (plist_get_node_type(section) != PLIST_DICT) {
        return false;
    }
    bool found = false;
    forEachDictionaryEntry(section, [&](const QString& key, plist_t value) {
        found = found || (key.compare(QLatin1String("_dataType"), Qt::CaseInsensitive) == 0 &&
                          matches(textOf(value)));
    });
    return found;
}

namespace {

bool isPrunedSection(plist_t section) {
    return HasDataType(section, IsPrunedDataType);
}

// The sections less the log and sync-services ones, in one pass; none when a section is not
// a dictionary. A libplist array gives up an item only through a walk of its items, so the
// kept sections go into a new array and the old one is freed whole; a report without such
// sections is kept as it is.
platform::PlistNode withoutPrunedSections(platform::PlistNode sections) {
    const std::vector<plist_t> all = arrayItems(sections.get());
    std::vector<plist_t> keptSections;
    for (plist_t section : all) {
        if (plist_get_node_type(section) != PLIST_DICT) {
            return nullptr;
        }
        if (!isPrunedSection(section)) {
            keptSections.push_back(section);
        }
    }
    if (keptSections.size() == all.size()) {
        return sections;
    }
    platform::PlistNode kept(plist_new_array());
    for (plist_t section : keptSections) {
        plist_array_append_item(kept.get(), plist_copy(section));
    }
    return kept;
}

// The template's root with the sections under SystemProfile; a template that cannot be
// read gives a root of that one key.
platform::PlistNode wrap(platform::PlistNode sections, QByteArrayView templateXml) {
    platform::PlistNode root = ReadPropertyList(templateXml);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT) {
        root = platform::PlistNode(plist_new_dict());
    }
    plist_dict_set_item(root.get(), "SystemProfile", sections.release());
    return root;
}

}  // namespace

bool IsSystemProfilerSection(const void* section) {
    return HasDataType(section, [](const QString& dataType) {
        return dataType.compare(QLatin1String("SPHardwareDataType"), Qt::CaseInsensitive) == 0;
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

bool IsPrunedDataType(const QString& dataType) {
    return dataType.contains(QLatin1String("SPLogsDataType"), Qt::CaseInsensitive) ||
           dataType.contains(QLatin1String("SPSyncServicesDataType"), Qt::CaseInsensitive);
}

platform::PlistNode SystemProfileIntake(QByteArrayView report, QByteArrayView templateXml) {
    if (report.size() > MaxSystemProfileBytes) {
        return nullptr;
    }
    return SystemProfileIntake(ReadPropertyList(report, IsPrunedDataType), templateXml);
}

platform::PlistNode SystemProfileIntake(platform::PlistNode report, QByteArrayView templateXml) {
    if (!report || plist_get_node_type(report.get()) != PLIST_ARRAY) {
        return nullptr;
    }
    platform::PlistNode sections = withoutPrunedSections(std::move(report));
    return sections ? wrap(std::move(sections), templateXml) : nullptr;
}

}  // namespace importing
