#pragma once

#include <QString>
#include <memory>

class plist;
class plistDict;

// Copies of libplist trees (passed as plist_t) into the program's documents, node by node,
// with no text written and read again in between. The trees are those of the readers of
// outside files, whose nesting is limited; copying them recurses once per level.
namespace importing {

// A document bound to `file` (neither read nor written) holding the dictionary; none when
// the tree's root is not a dictionary.
std::unique_ptr<plist> DocumentFromTree(const QString& file, const void* dictionary);

// A node of no document holding a copy of the dictionary.
std::unique_ptr<plistDict> NodeFromTree(const void* dictionary);

}  // namespace importing
