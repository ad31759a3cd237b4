// The writer: a node's body in the XML property-list line layout.
#include "seams/Seams.h"
#include "store/LineWriter.h"
#include "store/TypeNames.h"
#include "store/plistDict.h"
#include "store/plistText.h"

void plistDict::Write(store::LineWriter& out, int depth) const {
    writeBody(out, depth, false);
}

void plistDict::Dump(int depth) const {
    store::TextLineWriter listing(QStringLiteral("\r"));
    writeBody(listing, depth, true);
    seams::Registry& desktop = seams::registry();
    desktop.setClipboardText(desktop.clipboardText() + listing.text());
}

void plistDict::writeBody(store::LineWriter& out, int depth, bool listing) const {
    const QString indent(depth, QLatin1Char('\t'));
    for (const Entry& item : entries_) {
        if (!isArray_) {
            out.writeLine(indent + QStringLiteral("<key>") + plistText::EscapeKey(item.key) +
                          QStringLiteral("</key>"));
            if (listing) {
                out.writeLine(indent + (searched_.contains(foldedKey(item))
                                            ? QStringLiteral("<search/>")
                                            : QStringLiteral("<nosearch/>")));
            }
        }
        if (item.node) {
            const QString element = item.node->isArray_ ? TypeNames::array() : TypeNames::dict();
            if (item.node->count() == 0) {
                out.writeLine(indent + u'<' + element + QStringLiteral("/>"));
            } else {
                out.writeLine(indent + u'<' + element + u'>');
                item.node->writeBody(out, depth + 1, listing);
                out.writeLine(indent + QStringLiteral("</") + element + u'>');
            }
        } else if (plistText::EqualsIgnoringCase(item.type, TypeNames::data())) {
            out.writeLine(indent + QStringLiteral("<data>"));
            out.writeLine(indent + plistText::EscapeData(item.value));
            out.writeLine(indent + QStringLiteral("</data>"));
        } else if (plistText::EqualsIgnoringCase(item.type, TypeNames::boolean())) {
            const bool isTrue = plistText::EqualsIgnoringCase(item.value, QStringLiteral("true"));
            out.writeLine(indent +
                          (isTrue ? QStringLiteral("<true/>") : QStringLiteral("<false/>")));
        } else {
            out.writeLine(indent + u'<' + item.type + u'>' + plistText::EscapeValue(item.value) +
                          QStringLiteral("</") + item.type + u'>');
        }
    }
}
