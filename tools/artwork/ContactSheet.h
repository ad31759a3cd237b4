#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace artwork {

// One picture on the contact sheet. Template pictures are tinted with the text colour
// of each half of the sheet, as the program tints them.
struct SheetEntry {
    QString section;
    QString label;
    QImage image;
    bool tintable = false;
};

// All entries, section by section, on a light half and a dark half side by side.
QImage renderContactSheet(const QList<SheetEntry>& entries);

}  // namespace artwork
