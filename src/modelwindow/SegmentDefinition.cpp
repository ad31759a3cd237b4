#include "modelwindow/SegmentDefinition.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include "platform/Folders.h"
#include "store/PlainFileName.h"

namespace InfoWindowMethods {
namespace {

bool named(const QDomNode& node, const char* name) {
    return node.isElement() &&
           node.nodeName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

QList<QDomElement> childElements(const QDomNode& parent, const char* name) {
    QList<QDomElement> found;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (named(e, name)) {
            found.append(e);
        }
    }
    return found;
}

// The text of the first string element that follows a "Title" key; empty when none has a
// first child.
QString captionOf(const QDomElement& dict) {
    for (QDomElement e = dict.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (!named(e, "key") || e.firstChild().isNull() ||
            e.firstChild().nodeValue().compare(QLatin1String("Title"), Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QDomElement value = e.nextSiblingElement();
        if (named(value, "string") && !value.firstChild().isNull()) {
            return value.firstChild().nodeValue();
        }
    }
    return {};
}

}  // namespace

QString IWTemplateFile(const QString& templateFile) {
    QString name = templateFile;
    const qsizetype at = name.indexOf(QLatin1String(".xml"), 0, Qt::CaseInsensitive);
    if (at >= 0) {
        name.replace(at, 4, QStringLiteral("-ipad.xml"));
    }
    if (!IsPlainFileName(name)) {
        return {};
    }
    QFile file(QDir(platform::Folders::resources()).filePath(QStringLiteral("Templates/") + name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

SegmentDefinition ReadSegmentDefinition(const QString& text) {
    SegmentDefinition definition;
    QDomDocument document;
    if (!document.setContent(text, &definition.error)) {
        return definition;
    }
    definition.parsed = true;
    const QDomElement root = document.documentElement();
    if (!named(root, "plist")) {
        return definition;
    }
    for (const QDomElement& array : childElements(root, "array")) {
        for (const QDomElement& dict : childElements(array, "dict")) {
            const QString caption = captionOf(dict);
            if (!caption.isEmpty()) {
                definition.captions.append(caption);
            }
        }
    }
    return definition;
}

}  // namespace InfoWindowMethods
