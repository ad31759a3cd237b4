#include "import/SystemProfileStream.h"

#include <plist/plist.h>

#include <QIODevice>

#include "import/DictionaryEntries.h"
#include "import/ImportLimits.h"
#include "import/PlistXmlWriter.h"
#include "import/PropertyListFile.h"
#include "import/SystemProfileDataTypes.h"
#include "import/SystemProfileEntry.h"
#include "import/TreeDocument.h"
#include "store/plistDict.h"

namespace importing {
namespace {

// Text is handed to the device in pieces of about this size.
constexpr qsizetype FlushBytes = 1 << 20;

// The template's root with an empty SystemProfile array, written around that array.
XmlAround templateAround(QByteArrayView templateXml) {
    platform::PlistNode root = ReadPropertyList(templateXml);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT) {
        root = platform::PlistNode(plist_new_dict());
    }
    plist_t sections = plist_new_array();
    plist_dict_set_item(root.get(), "SystemProfile", sections);
    return PlistXmlAround(root.get(), sections);
}

class SectionWriter {
  public:
    SectionWriter(QIODevice& device, const std::function<bool()>& cancelled)
        : device_(device), cancelled_(cancelled), reader_([this](const QString& identifier) {
              modelIdentifier_ = identifier;
              return QString();
          }) {}

    // Writes and reads one section; false when it refuses the import.
    bool take(plist_t section) {
        if (plist_get_node_type(section) != PLIST_DICT || cancelled_()) {
            return false;
        }
        bool pruned = false;
        bool read = false;
        ForEachDataType(section, [&pruned, &read](const QString& dataType) {
            pruned = pruned || IsPrunedDataType(dataType);
            read = read || IsReadDataType(dataType);
        });
        if (pruned) {
            return true;
        }
        AppendPlistXml(pending_, section, 2);
        if (pending_.size() >= FlushBytes && !flush()) {
            return false;
        }
        return !read || reader_.read(NodeFromTree(section).get());
    }

    bool write(const QByteArray& text) {
        pending_ += text;
        return flush();
    }

    StreamedProfile result() const { return {reader_.entry(), modelIdentifier_}; }

  private:
    bool flush() {
        const bool written = device_.write(pending_) == pending_.size();
        // The buffer serves the next sections, unless a large one made it grow.
        if (pending_.capacity() > 2 * FlushBytes) {
            pending_ = QByteArray();
        } else {
            pending_.resize(0);
        }
        return written;
    }

    QIODevice& device_;
    const std::function<bool()>& cancelled_;
    SystemProfileEntryReader reader_;
    std::optional<QString> modelIdentifier_;
    QByteArray pending_;
};

// Every section of an XML report, each freed once taken.
bool takeXmlSections(QByteArrayView report, SectionWriter& writer) {
    const auto take = [&writer](void* section) {
        const bool taken = writer.take(section);
        plist_free(section);
        return taken;
    };
    const platform::PlistNode root = ReadPropertyList(report, IsPrunedDataType, take);
    return root && plist_get_node_type(root.get()) == PLIST_ARRAY;
}

bool takeBinarySections(QByteArrayView report, SectionWriter& writer) {
    const platform::PlistNode root = ReadPropertyList(report);
    if (!root || plist_get_node_type(root.get()) != PLIST_ARRAY) {
        return false;
    }
    for (plist_t section : arrayItems(root.get())) {
        if (!writer.take(section)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<StreamedProfile> StreamSystemProfile(QByteArrayView report,
                                                   QByteArrayView templateXml,
                                                   QIODevice& intermediate,
                                                   const std::function<bool()>& cancelled) {
    if (report.size() > MaxSystemProfileBytes) {
        return std::nullopt;
    }
    const XmlAround around = templateAround(templateXml);
    SectionWriter writer(intermediate, cancelled);
    if (!writer.write(around.before)) {
        return std::nullopt;
    }
    const bool taken = report.startsWith("bplist") ? takeBinarySections(report, writer)
                                                   : takeXmlSections(report, writer);
    if (!taken || !writer.write(around.after)) {
        return std::nullopt;
    }
    return writer.result();
}

}  // namespace importing
