#pragma once

#include <QString>

namespace InfoWindowMethods {

// The project name and marketing block that ends a History page, in a table of its own:
// written when the model has a project name (Codename) or a tagline; in the store edition
// (VellotrixMAS) only for a tagline, under "Marketing" and without the project name.
void IWAddProjectNameTagline(const QString& category, qint64 index);

}  // namespace InfoWindowMethods
