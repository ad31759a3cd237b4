#include "import/PlistXmlWriter.h"

#include <plist/plist.h>

#include "import/DictionaryEntries.h"
#include "platform/PlistValues.h"
#include "store/plistText.h"

namespace importing {
namespace {

using namespace platform::plistvalues;

// Appends the text with '&', '<' and '>' written as entities, in runs between them.
void appendEscaped(QByteArray& out, QByteArrayView text) {
    qsizetype done = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char* entity = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : nullptr;
        if (entity != nullptr) {
            out.append(text.sliced(done, i - done)).append(entity);
            done = i + 1;
        }
    }
    out.append(text.sliced(done));
}

// An element's tags, each appended in one piece.
struct Tags {
    QByteArrayView opening;
    QByteArrayView closing;
};
constexpr Tags KeyTags{"<key>", "</key>\n"};
constexpr Tags StringTags{"<string>", "</string>\n"};
constexpr Tags IntegerTags{"<integer>", "</integer>\n"};
constexpr Tags RealTags{"<real>", "</real>\n"};
constexpr Tags DateTags{"<date>", "</date>\n"};
constexpr Tags DataTags{"<data>", "</data>\n"};

void appendElement(QByteArray& out, const Tags& tags, QByteArrayView escapedText, int depth) {
    out.append(depth, '\t').append(tags.opening).append(escapedText).append(tags.closing);
}

void appendEscapedElement(QByteArray& out, const Tags& tags, QByteArrayView text, int depth) {
    out.append(depth, '\t').append(tags.opening);
    appendEscaped(out, text);
    out.append(tags.closing);
}

// A key's bytes, with any ill-formed UTF-8 in it written as replacement characters.
QByteArray validKey(QByteArrayView key) {
    return key.isValidUtf8() ? QByteArray::fromRawData(key.data(), key.size())
                             : QString::fromUtf8(key).toUtf8();
}

QByteArrayView stringOf(plist_t node) {
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    return QByteArrayView(text, qsizetype(length));
}

bool isWritable(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_DICT:
        case PLIST_ARRAY:
        case PLIST_STRING:
        case PLIST_BOOLEAN:
        case PLIST_UINT:
        case PLIST_REAL:
        case PLIST_DATE:
        case PLIST_DATA:
            return true;
        default:
            return false;
    }
}

void appendNode(QByteArray& out, plist_t node, int depth, plist_t inner, qsizetype* cut);

void appendContainer(QByteArray& out, plist_t node, int depth, plist_t inner, qsizetype* cut) {
    const bool dictionary = plist_get_node_type(node) == PLIST_DICT;
    const QByteArrayView name = dictionary ? "dict" : "array";
    const qsizetype opening = out.size();
    out.append(depth, '\t').append('<').append(name).append(">\n");
    const qsizetype body = out.size();
    if (node == inner) {
        *cut = body;
        out.append(depth, '\t').append("</").append(name).append(">\n");
        return;
    }
    if (dictionary) {
        forEachDictionaryEntry(node, [&](QByteArrayView key, plist_t value) {
            if (isWritable(value)) {
                appendEscapedElement(out, KeyTags, validKey(key), depth + 1);
                appendNode(out, value, depth + 1, inner, cut);
            }
        });
    } else {
        for (plist_t item : arrayItems(node)) {
            appendNode(out, item, depth + 1, inner, cut);
        }
    }
    if (out.size() == body) {
        out.truncate(opening);
        out.append(depth, '\t').append('<').append(name).append("/>\n");
        return;
    }
    out.append(depth, '\t').append("</").append(name).append(">\n");
}

void appendNode(QByteArray& out, plist_t node, int depth, plist_t inner, qsizetype* cut) {
    switch (plist_get_node_type(node)) {
        case PLIST_DICT:
        case PLIST_ARRAY:
            appendContainer(out, node, depth, inner, cut);
            break;
        case PLIST_STRING:
            appendEscapedElement(out, StringTags, stringOf(node), depth);
            break;
        case PLIST_BOOLEAN:
            out.append(depth, '\t').append(booleanOf(node) ? "<true/>\n" : "<false/>\n");
            break;
        case PLIST_UINT:
            appendElement(out, IntegerTags, QByteArray::number(integerOf(node)), depth);
            break;
        case PLIST_REAL:
            appendElement(out, RealTags, plistText::RealText(realOf(node)).toUtf8(), depth);
            break;
        case PLIST_DATE:
            appendElement(out, DateTags, plistText::DateText(dateOf(node)).toUtf8(), depth);
            break;
        case PLIST_DATA:
            appendElement(out, DataTags, dataOf(node).toBase64(), depth);
            break;
        default:
            break;
    }
}

QByteArray XmlPlistHeader() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD "
           "PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n";
}

QByteArray XmlPlistFooter() {
    return "</plist>\n";
}

}  // namespace

void AppendPlistXml(QByteArray& out, const void* node, int depth) {
    appendNode(out, const_cast<void*>(node), depth, nullptr, nullptr);
}

XmlAround PlistXmlAround(const void* root, const void* inner) {
    QByteArray text = XmlPlistHeader();
    qsizetype cut = -1;
    appendNode(text, const_cast<void*>(root), 0, const_cast<void*>(inner), &cut);
    text += XmlPlistFooter();
    return cut < 0 ? XmlAround{text, {}} : XmlAround{text.left(cut), text.mid(cut)};
}

}  // namespace importing
