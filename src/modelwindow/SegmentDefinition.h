#pragma once

#include <QString>
#include <QStringList>

namespace InfoWindowMethods {

// The text of a model's segment definition file in the Templates folder of Resources: the
// record's TemplateFile with its first ".xml" (any case) made "-ipad.xml". Empty when the
// file is missing or the name would leave the folder.
QString IWTemplateFile(const QString& templateFile);

// The segment captions of a definition: the texts that follow a "Title" key in each dict
// of the plist's array, in file order. Without `parsed`, `error` holds the parser's
// description.
struct SegmentDefinition {
    bool parsed = false;
    QString error;
    QStringList captions;
};
SegmentDefinition ReadSegmentDefinition(const QString& text);

}  // namespace InfoWindowMethods
