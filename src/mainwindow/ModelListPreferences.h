#pragma once

#include <QString>

class plist;

// The preferences and documents the model list reads.
namespace mainwindow {

// ModelIconPreviewSize, "Large" unless set.
QString IconPreviewSize();
// SortDirection, 1 unless set.
qint64 SortDirection();

// The user's annotations (App.resources), or none before they are loaded.
plist* Annotations();

}  // namespace mainwindow
