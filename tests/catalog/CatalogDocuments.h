#pragma once

#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>

#include "store/plist.h"

namespace test {

using Fields = std::initializer_list<std::pair<const char*, const char*>>;

// A document that starts empty on a file of the test's temporary folder.
std::unique_ptr<plist> emptyDocument(const QString& fileName);

// Appends a model record of text fields to a category of a catalog document.
void addModel(plist& catalog, const QString& category, Fields fields);

// Every key, type and value of a tree, one line each, for comparing two trees.
QString treeListing(plistDict* node, const QString& path = QString());

}  // namespace test
