#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace artwork {

// What the artwork needs of one catalog model record.
struct ModelSource {
    QString category;  // the category key: the source file's base name
    QString modelName;
    QString iconName;   // AppleFileIcon
    QString imageName;  // Image
    QString type;
    QString templateFile;
    QString startupChime;
    QString deathChime;
    QString supportStatus;
    QString introduction;
    QStringList colorIds;  // ColorValue
};

// The model records and colour table of one or more catalog source folders
// (each holding models/<CategoryKey>.plist and data/*.plist).
struct CatalogSources {
    QList<ModelSource> models;
    QHash<QString, QColor> colors;  // ColorDetails: identifier -> colour
    QStringList problems;           // files that could not be read

    // The colours of a model's ColorValue identifiers that the table knows, in order.
    QList<QColor> colorsOf(const ModelSource& model) const;
};

CatalogSources readCatalogSources(const QStringList& folders);

}  // namespace artwork
