#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "store/plist.h"

namespace mymodels {

// Opens a user document on its file. A file that exists but cannot be read as a property
// list is first set aside under a dated name beside it and the user is told, so the empty
// document that takes its place can never be saved over it. Throws VXError when the file
// can be neither read nor set aside.
std::unique_ptr<plist> openUserDocument(const QString& file);
// The document on an existing file; nothing when the file could not be read, after it was
// set aside and the user told. Throws VXError when it can be neither read nor set aside.
std::unique_ptr<plist> readOrSetAside(const QString& file);

// "models.db" set aside at a moment: "models-unreadable-2024-05-01-093005.db"; a second
// copy of that moment ends in "-2" before the extension.
QString setAsideName(const QString& file, const QDateTime& moment, int copy = 1);

}  // namespace mymodels
