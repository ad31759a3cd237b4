#pragma once

#include <QString>

#include "specsheet/PageTemplate.h"

namespace specsheet {

// The whole page each user of the page template loads, from the template text
// (App().compareTemplate) and the page body read from the page handover file.

// The model window: the dark or light model sheet by the application's appearance, the
// font sizes by the preference "SourceText", the find script; the title stays.
QString ModelWindowPage(const QString& pageTemplate, const QString& details, bool darkAppearance);

// The comparison window: its own sheet (with font placeholders), 13/16 px for a "Large"
// "SourceText" and 11/13 px otherwise, the find script; the title stays.
QString ComparisonPage(const QString& pageTemplate, const QString& details,
                       const QString& comparisonSheet);

// Printing a catalog model or a My Models entry: the light sheet at 11/13 px, no script,
// the model's name or the entry's description as the title.
QString PrintedModelPage(const QString& pageTemplate, const QString& details,
                         const QString& modelName);
QString PrintedMyModelPage(const QString& pageTemplate, const QString& details,
                           const QString& description);

// The font sizes of the model window's pages: 13/16 px for a "Large" "SourceText", else the
// system's small and regular sizes. A missing preference is stored as "Small".
PageFontSizes ModelWindowFontSizes();

}  // namespace specsheet
