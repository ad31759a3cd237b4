#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "CatalogSources.h"

namespace artwork {

// One segment-definition file: its name in Templates/ and its segment captions.
struct SegmentDefinition {
    QString fileName;
    QStringList captions;
};

// The file the model window reads for a record's template name: its first ".xml" (in
// any letter case) becomes "-ipad.xml"; a name without ".xml" is kept.
QString definitionFileName(const QString& templateFile);

// The captions the page builder knows for a category key, in its order.
QStringList captionsForCategory(const QString& category);

// A definition for every template name the catalog uses and every one the page builder
// names; each lists the captions of the category whose models use it most.
QList<SegmentDefinition> segmentDefinitions(const QList<ModelSource>& models);

// The XML property list of a definition: an array of dictionaries with a "Title" each.
QByteArray segmentDocument(const QStringList& captions);

}  // namespace artwork
