#pragma once

#include <QString>
#include <QVariant>

namespace artwork {

// Reads an XML property list into QVariant values: dictionaries become QVariantMap,
// arrays QVariantList, every scalar its text (booleans become bool). Returns an invalid
// QVariant and sets `error` when the file cannot be read or is not a property list.
QVariant readPropertyList(const QString& path, QString* error);

}  // namespace artwork
