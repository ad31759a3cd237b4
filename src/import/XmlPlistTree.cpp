#include "import/XmlPlistTree.h"

#include <plist/plist.h>

#include <QDateTime>
#include <QXmlStreamReader>
#include <vector>

namespace importing {
namespace {

// Seconds between the Unix epoch and the property lists' reference date, 2001-01-01 UTC.
constexpr qint64 ReferenceDateOffset = 978307200;

struct Container {
    plist_t node;
    bool isDictionary;
    QByteArray key;
    bool hasKey = false;
    bool skipping = false;  // a report section that is left out: the rest is not built
};

plist_t scalar(QStringView name, const QString& text, bool* ok) {
    *ok = true;
    if (name == u"string") {
        return plist_new_string(text.toUtf8().constData());
    }
    if (name == u"integer") {
        const qint64 value = text.trimmed().toLongLong(ok);
        return *ok ? plist_new_uint(static_cast<uint64_t>(value)) : nullptr;
    }
    if (name == u"real") {
        const double value = text.trimmed().toDouble(ok);
        return *ok ? plist_new_real(value) : nullptr;
    }
    if (name == u"true" || name == u"false") {
        return plist_new_bool(name == u"true");
    }
    if (name == u"date") {
        const QDateTime moment = QDateTime::fromString(text.trimmed(), Qt::ISODate);
        *ok = moment.isValid();
        const qint64 seconds = moment.toSecsSinceEpoch() - ReferenceDateOffset;
        return *ok ? plist_new_date(int32_t(seconds), 0) : nullptr;
    }
    if (name == u"data") {
        const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
        return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    *ok = false;
    return nullptr;
}

class TreeReader {
  public:
    TreeReader(QByteArrayView xml, const std::function<bool(const QString&)>& skipSection)
        : xml_(QByteArray::fromRawData(xml.data(), xml.size())),
          reader_(xml_),
          skipSection_(skipSection) {}
    ~TreeReader() { plist_free(root_); }

    plist_t read() {
        while (!reader_.atEnd() && !failed_) {
            switch (reader_.readNext()) {
                case QXmlStreamReader::StartElement:
                    startElement();
                    break;
                case QXmlStreamReader::EndElement:
                    endElement();
                    break;
                case QXmlStreamReader::Characters:
                    failed_ = !reader_.isWhitespace();
                    break;
                default:
                    break;
            }
        }
        if (failed_ || reader_.hasError() || !closed_ || root_ == nullptr) {
            return nullptr;
        }
        return std::exchange(root_, nullptr);
    }

  private:
    void startElement() {
        if (!stack_.empty() && stack_.back().skipping) {
            reader_.skipCurrentElement();
            return;
        }
        const QStringView name = reader_.name();
        if (!opened_) {
            opened_ = name == u"plist";
            failed_ = !opened_;
            return;
        }
        if (closed_) {
            failed_ = true;
            return;
        }
        if (!stack_.empty() && stack_.back().isDictionary && !stack_.back().hasKey) {
            readKey(name);
            return;
        }
        if (name == u"dict" || name == u"array") {
            plist_t node = name == u"dict" ? plist_new_dict() : plist_new_array();
            if (attach(node)) {
                stack_.push_back({node, name == u"dict", {}});
            }
            return;
        }
        bool ok = false;
        const QString text = name == u"true" || name == u"false"
                                 ? (reader_.skipCurrentElement(), QString())
                                 : reader_.readElementText();
        plist_t node = scalar(name, text, &ok);
        if (!ok) {
            failed_ = true;
            return;
        }
        markLeftOutSection(text);
        attach(node);
    }

    // A section of the report's root array whose data type the intake leaves out.
    void markLeftOutSection(const QString& text) {
        if (stack_.size() == 2 && stack_.back().isDictionary && skipSection_ &&
            QString::fromUtf8(stack_.back().key)
                    .compare(QLatin1String("_dataType"), Qt::CaseInsensitive) == 0 &&
            skipSection_(text)) {
            stack_.back().skipping = true;
        }
    }

    void readKey(QStringView name) {
        if (name != u"key") {
            failed_ = true;
            return;
        }
        stack_.back().key = reader_.readElementText().toUtf8();
        stack_.back().hasKey = true;
    }

    void endElement() {
        const QStringView name = reader_.name();
        if (name == u"plist") {
            closed_ = stack_.empty() && root_ != nullptr;
            failed_ = !closed_;
        } else if (name == u"dict" || name == u"array") {
            failed_ = stack_.empty() || (stack_.back().hasKey && !stack_.back().skipping);
            if (failed_) {
                return;
            }
            const bool leftOut = stack_.back().skipping;
            stack_.pop_back();
            if (leftOut) {
                plist_array_remove_item(stack_.back().node,
                                        plist_array_get_size(stack_.back().node) - 1);
            }
        }
    }

    // Places the node in its container, or makes it the root; false when it has no place.
    bool attach(plist_t node) {
        if (stack_.empty()) {
            if (root_ != nullptr) {
                plist_free(node);
                failed_ = true;
                return false;
            }
            root_ = node;
            return true;
        }
        Container& parent = stack_.back();
        if (parent.isDictionary) {
            plist_dict_set_item(parent.node, parent.key.constData(), node);
            parent.hasKey = false;
        } else {
            plist_array_append_item(parent.node, node);
        }
        return true;
    }

    QByteArray xml_;
    QXmlStreamReader reader_;
    std::vector<Container> stack_;
    const std::function<bool(const QString&)>& skipSection_;
    plist_t root_ = nullptr;
    bool opened_ = false;
    bool closed_ = false;
    bool failed_ = false;
};

}  // namespace

void* ReadXmlPlistTree(QByteArrayView xml, const std::function<bool(const QString&)>& skipSection) {
    return TreeReader(xml, skipSection).read();
}

}  // namespace importing
