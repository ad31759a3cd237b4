#include "import/TreeDocument.h"

#include <plist/plist.h>

#include "import/DictionaryEntries.h"
#include "platform/PlistValues.h"
#include "store/NodeFiller.h"
#include "store/TypeNames.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace importing {
namespace {

using namespace platform::plistvalues;

// Texts keep their line breaks as carriage returns, as the program's documents do.
QString lineText(plist_t node) {
    QString value = textOf(node);
    if (value.contains(u'\n')) {
        value.replace(QLatin1String("\r\n"), QLatin1String("\r")).replace(u'\n', u'\r');
    }
    return value;
}

void copyNode(plistDict& target, plist_t node);

// The value as the program's documents keep it: a type name and a text; false for a node
// of a kind they do not hold.
bool scalarOf(plist_t value, QString& type, QString& text) {
    switch (plist_get_node_type(value)) {
        case PLIST_STRING:
            type = TypeNames::string();
            text = lineText(value);
            return true;
        case PLIST_BOOLEAN:
            type = TypeNames::boolean();
            text = booleanOf(value) ? QStringLiteral("true") : QStringLiteral("false");
            return true;
        case PLIST_UINT:
            type = TypeNames::integer();
            text = plistText::IntegerText(integerOf(value));
            return true;
        case PLIST_REAL:
            type = TypeNames::real();
            text = plistText::RealText(realOf(value));
            return true;
        case PLIST_DATE:
            type = TypeNames::date();
            text = plistText::DateText(dateOf(value));
            return true;
        case PLIST_DATA:
            type = TypeNames::data();
            text = QString::fromLatin1(dataOf(value).toBase64());
            return true;
        default:
            return false;
    }
}

void addTreeValue(store::NodeFiller& filler, const QString& key, plist_t value) {
    const plist_type kind = plist_get_node_type(value);
    if (kind == PLIST_DICT || kind == PLIST_ARRAY) {
        copyNode(filler.addNode(key, kind == PLIST_ARRAY), value);
        return;
    }
    QString type;
    QString text;
    if (scalarOf(value, type, text)) {
        filler.addValue(key, type, std::move(text));
    }
}

// Keys that differ only in letter case are one key to the program: the first one stays.
void copyNode(plistDict& target, plist_t node) {
    store::NodeFiller filler(target);
    if (plist_get_node_type(node) == PLIST_DICT) {
        forEachDictionaryEntry(node, [&filler](QByteArrayView key, plist_t value) {
            addTreeValue(filler, QString::fromUtf8(key), value);
        });
        return;
    }
    for (plist_t item : arrayItems(node)) {
        addTreeValue(filler, QString(), item);
    }
}

}  // namespace

std::unique_ptr<plist> DocumentFromTree(const QString& file, const void* dictionary) {
    plist_t root = const_cast<void*>(dictionary);
    if (root == nullptr || plist_get_node_type(root) != PLIST_DICT) {
        return nullptr;
    }
    std::unique_ptr<plist> document = plist::New(file);
    copyNode(*document->root(), root);
    return document;
}

std::unique_ptr<plistDict> NodeFromTree(const void* dictionary) {
    auto copy = std::make_unique<plistDict>();
    copyNode(*copy, const_cast<void*>(dictionary));
    return copy;
}

}  // namespace importing
