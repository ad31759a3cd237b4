#pragma once

#include <QByteArrayView>
#include <QString>

// The type names of the documents, shared so that a large tree holds one copy of each.
namespace TypeNames {

const QString& string();
const QString& integer();
const QString& real();
const QString& boolean();
const QString& date();
const QString& data();
const QString& dict();
const QString& array();

// True for "dict" and "array" in any letter case.
bool isContainer(const QString& type);

// The shared name when the element name is one of the above as written, else a copy.
QString fromElementName(QByteArrayView name);

}  // namespace TypeNames
