#include "PropertyListReader.h"

#include <QFile>
#include <QXmlStreamReader>

namespace artwork {
namespace {

QVariant readValue(QXmlStreamReader& xml);

QVariant readDictionary(QXmlStreamReader& xml) {
    QVariantMap map;
    QString key;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"key") {
            key = xml.readElementText();
        } else {
            map.insert(key, readValue(xml));
        }
    }
    return map;
}

QVariant readArray(QXmlStreamReader& xml) {
    QVariantList list;
    while (xml.readNextStartElement()) {
        list.append(readValue(xml));
    }
    return list;
}

// Called with the reader on a value's start element; leaves it on the matching end.
QVariant readValue(QXmlStreamReader& xml) {
    const auto name = xml.name();
    if (name == u"dict") {
        return readDictionary(xml);
    }
    if (name == u"array") {
        return readArray(xml);
    }
    if (name == u"true" || name == u"false") {
        const bool value = name == u"true";
        xml.skipCurrentElement();
        return value;
    }
    return xml.readElementText();
}

}  // namespace

QVariant readPropertyList(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QVariant root;
    if (xml.readNextStartElement() && xml.name() == u"plist" && xml.readNextStartElement()) {
        root = readValue(xml);
    }
    if (xml.hasError()) {
        *error = xml.errorString();
        return {};
    }
    if (!root.isValid()) {
        *error = QStringLiteral("not a property list");
    }
    return root;
}

}  // namespace artwork
