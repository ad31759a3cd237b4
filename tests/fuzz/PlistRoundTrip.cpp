#include "PlistRoundTrip.h"

#include "store/plist.h"

namespace fuzz {
namespace {

void describe(plistDict& node, int depth, QString& out) {
    const QString indent(depth, u' ');
    out += indent + (node.isArray() ? QStringLiteral("array ") : QStringLiteral("dict ")) +
           node.name() + u'\n';
    node.MoveFirst();
    for (QString key = node.CurrentKey(); !node.eof(); node.MoveNext(), key = node.CurrentKey()) {
        const QString type = node.GetType(key);
        out += indent + u'[' + key + QStringLiteral("] ") + type;
        if (type.compare(QLatin1String("dict"), Qt::CaseInsensitive) == 0 ||
            type.compare(QLatin1String("array"), Qt::CaseInsensitive) == 0) {
            out += u'\n';
            describe(*node.child(key), depth + 1, out);
        } else {
            out += QStringLiteral(" = ") + node.GetValueNoDefault(key) + u'\n';
        }
    }
}

}  // namespace

QString treeText(plistDict& node) {
    QString out;
    describe(node, 0, out);
    return out;
}

QString roundTripFault(QByteArrayView content, const QString& file) {
    return roundTripFault(*plist::fromBytes(file, content));
}

QString roundTripFault(plist& first) {
    const QByteArray saved = first.toBytes();
    const auto second = plist::fromBytes(QStringLiteral("again.plist"), saved);
    if (second->headers() != first.headers()) {
        return QStringLiteral("the header lines differ after a save");
    }
    const QString firstTree = treeText(*first.root());
    const QString secondTree = treeText(*second->root());
    if (secondTree != firstTree) {
        return QStringLiteral("the saved text reads into another tree:\n") + firstTree +
               QStringLiteral("---\n") + secondTree;
    }
    if (second->toBytes() != saved) {
        return QStringLiteral("the text read back saves to another text");
    }
    return {};
}

}  // namespace fuzz
