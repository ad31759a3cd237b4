#include "import/XmlPlistTree.h"

#include <plist/plist.h>

#include <QDateTime>
#include <optional>
#include <vector>

#include "import/SystemProfileDataTypes.h"
#include "platform/PlistNesting.h"

namespace importing {
namespace {

// The buffer of scalar texts is let go once a text grew it beyond this.
constexpr qsizetype LargeText = 1 << 16;

// Seconds between the Unix epoch and the property lists' reference date, 2001-01-01 UTC.
constexpr qint64 ReferenceDateOffset = 978307200;

struct Container {
    plist_t node;
    bool isDictionary;
    QByteArray key;
    bool hasKey = false;
    bool skipping = false;  // a report section that is left out: the rest is not built
    // A section of the root array is built apart and placed only once it is whole and kept:
    // taking a node back out of a libplist array costs a walk of the array.
    bool unattached = false;
};

// The element names a property list uses, told apart once per tag.
enum class Name { Plist, Dict, Array, Key, String, Integer, Real, True, False, Date, Data, Other };

Name nameOf(QByteArrayView name) {
    static const std::pair<QByteArrayView, Name> names[] = {
        {"key", Name::Key},     {"string", Name::String},   {"dict", Name::Dict},
        {"array", Name::Array}, {"integer", Name::Integer}, {"date", Name::Date},
        {"true", Name::True},   {"false", Name::False},     {"real", Name::Real},
        {"data", Name::Data},   {"plist", Name::Plist}};
    for (const auto& [text, kind] : names) {
        if (name.size() == text.size() && name.front() == text.front() && name == text) {
            return kind;
        }
    }
    return Name::Other;
}

struct Tag {
    QByteArrayView name;
    Name kind = Name::Other;
    bool closing = false;
    bool empty = false;  // <name/>

    bool isContainer() const { return kind == Name::Dict || kind == Name::Array; }
    // Whether this closing tag ends the element `opening`.
    bool closes(const Tag& opening) const {
        return closing && kind == opening.kind && (kind != Name::Other || name == opening.name);
    }
};

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == ':' || c == '.';
}

// A reader made for property lists: one pass over the bytes, text decoded only where a
// value is built, and no allocation for the text of a section that is left out.
class TreeReader {
  public:
    TreeReader(QByteArrayView xml, const std::function<bool(const QString&)>& skipSection,
               const std::function<bool(void*)>& takeSection)
        : xml_(xml), skipSection_(skipSection), takeSection_(takeSection) {}
    ~TreeReader() {
        for (const Container& container : stack_) {
            if (container.unattached) {
                plist_free(container.node);
            }
        }
        plist_free(root_);
    }

    plist_t read() {
        if (!readProlog()) {
            return nullptr;
        }
        while (!failed_ && !closed_) {
            skipMisc();
            Tag tag;
            if (!readTag(tag)) {
                return nullptr;
            }
            tag.closing ? endElement(tag) : startElement(tag);
        }
        skipMisc();
        if (failed_ || pos_ != xml_.size() || root_ == nullptr) {
            return nullptr;
        }
        return std::exchange(root_, nullptr);
    }

  private:
    bool startsWith(QByteArrayView text) const {
        return pos_ + 1 < xml_.size() && xml_[pos_ + 1] == text[1] &&
               xml_.sliced(pos_).startsWith(text);
    }

    // Moves past `end`; false when the text ends first.
    bool skipPast(QByteArrayView end) {
        const qsizetype at = xml_.indexOf(end, pos_);
        if (at < 0) {
            failed_ = true;
            return false;
        }
        pos_ = at + end.size();
        return true;
    }

    // Blank space and comments between elements.
    void skipMisc() {
        for (;;) {
            while (pos_ < xml_.size() && isSpace(xml_[pos_])) {
                ++pos_;
            }
            if (!startsWith("<!--") || !skipPast("-->")) {
                return;
            }
        }
    }

    // The XML declaration, comments and the document type, then the opening plist tag.
    bool readProlog() {
        for (;;) {
            skipMisc();
            if (startsWith("<?")) {
                if (!skipPast("?>")) {
                    return false;
                }
            } else if (startsWith("<!DOCTYPE")) {
                if (!skipDoctype()) {
                    return false;
                }
            } else {
                break;
            }
        }
        Tag tag;
        return readTag(tag) && !tag.closing && !tag.empty && tag.kind == Name::Plist;
    }

    bool skipDoctype() {
        int depth = 0;
        for (; pos_ < xml_.size(); ++pos_) {
            const char c = xml_[pos_];
            depth += c == '[' ? 1 : c == ']' ? -1 : 0;
            if (c == '>' && depth <= 0) {
                ++pos_;
                return true;
            }
        }
        return false;
    }

    bool readTag(Tag& tag) {
        if (pos_ >= xml_.size() || xml_[pos_] != '<') {
            return false;
        }
        ++pos_;
        tag.closing = pos_ < xml_.size() && xml_[pos_] == '/';
        pos_ += tag.closing ? 1 : 0;
        const qsizetype start = pos_;
        while (pos_ < xml_.size() && isNameChar(xml_[pos_])) {
            ++pos_;
        }
        tag.name = xml_.sliced(start, pos_ - start);
        tag.kind = tag.name.isEmpty() ? Name::Other : nameOf(tag.name);
        // Attributes are passed over; a quoted value may hold '>'.
        char quote = 0;
        for (; pos_ < xml_.size(); ++pos_) {
            const char c = xml_[pos_];
            if (quote != 0) {
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                tag.empty = xml_[pos_ - 1] == '/';
                ++pos_;
                return !tag.name.isEmpty() && !(tag.closing && tag.empty);
            }
        }
        return false;
    }

    // The text of an element up to its closing tag, entities and CDATA decoded (or only
    // passed over when not wanted); false when it is not plain text.
    bool readText(const Tag& opening, QByteArray* text) {
        for (;;) {
            const qsizetype next = xml_.indexOf('<', pos_);
            if (next < 0) {
                return false;
            }
            if (text != nullptr && !decode(xml_.sliced(pos_, next - pos_), *text)) {
                return false;
            }
            pos_ = next;
            if (startsWith("<![CDATA[")) {
                const qsizetype start = pos_ + 9;
                if (!skipPast("]]>")) {
                    return false;
                }
                if (text != nullptr) {
                    text->append(xml_.sliced(start, pos_ - 3 - start));
                }
            } else if (startsWith("<!--")) {
                if (!skipPast("-->")) {
                    return false;
                }
            } else {
                Tag tag;
                return readTag(tag) && tag.closes(opening);
            }
        }
    }

    static bool decode(QByteArrayView raw, QByteArray& text) {
        qsizetype done = 0;
        for (qsizetype amp = raw.indexOf('&'); amp >= 0; amp = raw.indexOf('&', done)) {
            text.append(raw.sliced(done, amp - done));
            const qsizetype semicolon = raw.indexOf(';', amp);
            if (semicolon < 0) {
                return false;
            }
            const QByteArrayView entity = raw.sliced(amp + 1, semicolon - amp - 1);
            if (!appendEntity(entity, text)) {
                return false;
            }
            done = semicolon + 1;
        }
        text.append(raw.sliced(done));
        return true;
    }

    static bool appendEntity(QByteArrayView entity, QByteArray& text) {
        static const std::pair<QByteArrayView, char> named[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& [name, c] : named) {
            if (entity == name) {
                text.append(c);
                return true;
            }
        }
        if (!entity.startsWith('#') || entity.size() < 2) {
            return false;
        }
        bool ok = false;
        const uint code = entity.size() > 2 && (entity[1] == 'x' || entity[1] == 'X')
                              ? entity.sliced(2).toByteArray().toUInt(&ok, 16)
                              : entity.sliced(1).toByteArray().toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        const char32_t character = code;
        text.append(QString::fromUcs4(&character, 1).toUtf8());
        return true;
    }

    void startElement(const Tag& tag) {
        if (!stack_.empty() && stack_.back().skipping) {
            skipElement(tag);
            return;
        }
        if (!stack_.empty() && stack_.back().isDictionary && !stack_.back().hasKey) {
            readKey(tag);
            return;
        }
        if (tag.isContainer()) {
            if (stack_.size() >= size_t(platform::MaxPlistNesting)) {
                failed_ = true;
                return;
            }
            const bool dictionary = tag.kind == Name::Dict;
            plist_t node = dictionary ? plist_new_dict() : plist_new_array();
            if (!tag.empty && inRootArray()) {
                stack_.push_back({node, dictionary, {}});
                stack_.back().unattached = true;
            } else if (attach(node) && !tag.empty) {
                stack_.push_back({node, dictionary, {}});
            }
            return;
        }
        text_.resize(0);
        if (!tag.empty && !readText(tag, &text_)) {
            failed_ = true;
            return;
        }
        plist_t node = scalar(tag.kind, text_);
        if (node == nullptr) {
            failed_ = true;
            return;
        }
        markLeftOutSection(text_);
        attach(node);
        if (text_.capacity() > LargeText) {
            text_ = QByteArray();
        }
    }

    // Passes over an element of a section that is left out, nested ones included.
    void skipElement(const Tag& tag) {
        if (tag.empty) {
            return;
        }
        if (!tag.isContainer()) {
            failed_ = !readText(tag, nullptr);
            return;
        }
        int depth = 1;
        while (depth > 0 && !failed_) {
            skipMisc();
            Tag inner;
            if (!readTag(inner)) {
                failed_ = true;
            } else if (inner.closing) {
                depth -= inner.isContainer() ? 1 : 0;
            } else if (inner.isContainer()) {
                depth += inner.empty ? 0 : 1;
            } else if (!inner.empty) {
                failed_ = !readText(inner, nullptr);
            }
        }
    }

    void readKey(const Tag& tag) {
        // The container's key is read into the buffer of its previous one.
        QByteArray& key = stack_.back().key;
        key.resize(0);
        if (tag.kind != Name::Key || (!tag.empty && !readText(tag, &key))) {
            failed_ = true;
            return;
        }
        stack_.back().hasKey = true;
    }

    static plist_t scalar(Name kind, const QByteArray& text) {
        bool ok = true;
        switch (kind) {
            case Name::String:
                return plist_new_string(text.constData());
            case Name::Integer: {
                const qint64 value = text.trimmed().toLongLong(&ok);
                return ok ? plist_new_uint(static_cast<uint64_t>(value)) : nullptr;
            }
            case Name::Real: {
                const double value = text.trimmed().toDouble(&ok);
                return ok ? plist_new_real(value) : nullptr;
            }
            case Name::True:
            case Name::False:
                return text.trimmed().isEmpty() ? plist_new_bool(kind == Name::True) : nullptr;
            case Name::Date:
                return date(QByteArrayView(text).trimmed());
            case Name::Data: {
                const QByteArray bytes = QByteArray::fromBase64(text);
                return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
            }
            default:
                return nullptr;
        }
    }

    static plist_t date(QByteArrayView text) {
        const std::optional<qint64> plain = plainDateSeconds(text);
        if (plain) {
            return plist_new_date(int32_t(*plain - ReferenceDateOffset), 0);
        }
        const QDateTime moment = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
        const qint64 seconds = moment.toSecsSinceEpoch() - ReferenceDateOffset;
        return moment.isValid() ? plist_new_date(int32_t(seconds), 0) : nullptr;
    }

    // The seconds since the Unix epoch of a date in the form reports write,
    // YYYY-MM-DDTHH:MM:SSZ, read without a parser; none for any other text.
    static std::optional<qint64> plainDateSeconds(QByteArrayView text) {
        static constexpr QByteArrayView Form = "0000-00-00T00:00:00Z";
        if (text.size() != Form.size()) {
            return std::nullopt;
        }
        for (qsizetype i = 0; i < Form.size(); ++i) {
            const bool digitWanted = Form[i] == '0';
            const bool digit = text[i] >= '0' && text[i] <= '9';
            if (digitWanted ? !digit : text[i] != Form[i]) {
                return std::nullopt;
            }
        }
        const auto number = [text](qsizetype at, qsizetype length) {
            int value = 0;
            for (qsizetype i = at; i < at + length; ++i) {
                value = value * 10 + (text[i] - '0');
            }
            return value;
        };
        const QDate day(number(0, 4), number(5, 2), number(8, 2));
        const QTime time(number(11, 2), number(14, 2), number(17, 2));
        if (!day.isValid() || !time.isValid()) {
            return std::nullopt;
        }
        return QDateTime(day, time, Qt::UTC).toSecsSinceEpoch();
    }

    // A section of the report's root array whose data type the intake leaves out.
    void markLeftOutSection(const QByteArray& text) {
        if (stack_.size() == 2 && !stack_.front().isDictionary && stack_.back().isDictionary &&
            skipSection_ && IsDataTypeKey(stack_.back().key) &&
            skipSection_(QString::fromUtf8(text))) {
            stack_.back().skipping = true;
        }
    }

    void endElement(const Tag& tag) {
        if (tag.kind == Name::Plist) {
            closed_ = stack_.empty() && root_ != nullptr;
            failed_ = !closed_;
            return;
        }
        if (!tag.isContainer() || stack_.empty() ||
            (stack_.back().isDictionary != (tag.kind == Name::Dict)) ||
            (stack_.back().hasKey && !stack_.back().skipping)) {
            failed_ = true;
            return;
        }
        const Container closed = stack_.back();
        stack_.pop_back();
        if (closed.skipping) {
            plist_free(closed.node);
        } else if (closed.unattached) {
            placeInRoot(closed.node);
        }
    }

    // An element of the root array joins it, or goes to the taker.
    bool placeInRoot(plist_t node) {
        if (!takeSection_) {
            plist_array_append_item(stack_.back().node, node);
            return true;
        }
        failed_ = failed_ || !takeSection_(node);
        return !failed_;
    }

    bool inRootArray() const { return stack_.size() == 1 && !stack_.front().isDictionary; }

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
        } else if (inRootArray()) {
            return placeInRoot(node);
        } else {
            plist_array_append_item(parent.node, node);
        }
        return true;
    }

    QByteArrayView xml_;
    const std::function<bool(const QString&)>& skipSection_;
    const std::function<bool(void*)>& takeSection_;
    qsizetype pos_ = 0;
    std::vector<Container> stack_;
    plist_t root_ = nullptr;
    QByteArray text_;  // the text of the scalar being read, its buffer kept
    bool closed_ = false;
    bool failed_ = false;
};

}  // namespace

void* ReadXmlPlistTree(QByteArrayView xml, const std::function<bool(const QString&)>& skipSection,
                       const std::function<bool(void*)>& takeSection) {
    return TreeReader(xml, skipSection, takeSection).read();
}

}  // namespace importing
