// Searching the plain values of a whole document.
#include <vector>

#include "store/TypeNames.h"
#include "store/plist.h"
#include "store/plistText.h"

bool plist::Find(const QString& text) {
    foundDict_ = nullptr;
    foundKey_.clear();
    foundValue_.clear();
    foundType_.clear();
    ClearSearch(root_.get());
    lastSearch_ = text;
    return ReadStructure(root_.get(), text, QStringLiteral("valueSearch"));
}

// While the tree is unchanged since the last hit, every key before it is passed over or
// reported already: the walk resumes at the hit instead of the root.
bool plist::FindNext(const QString& text) {
    if (!plistText::EqualsIgnoringCase(text, lastSearch_)) {
        return Find(text);
    }
    return searchNode(root_.get(), text, QStringLiteral("valueSearch"), 0, resumable_);
}

void plist::ClearSearch(plistDict* node) {
    resumable_ = false;
    std::vector<plistDict*> pending;
    if (node) {
        pending.push_back(node);
    }
    while (!pending.empty()) {
        plistDict* next = pending.back();
        pending.pop_back();
        for (plistDict::Entry& item : next->entries_) {
            if (item.node) {
                pending.push_back(item.node.get());
            } else {
                next->searched_.insert(next->foldedKey(item), false);
            }
        }
    }
}

// Depth first in key order; a key already reported since the marks were cleared is
// passed over, so each call reports the next hit.
bool plist::ReadStructure(plistDict* node, const QString& text, const QString& mode) {
    return searchNode(node, text, mode, 0, false);
}

// `resuming` starts this node's walk at the last hit's place on its level.
bool plist::searchNode(plistDict* node, const QString& text, const QString& mode, size_t depth,
                       bool resuming) {
    const bool valueSearch = plistText::EqualsIgnoringCase(mode, QStringLiteral("valueSearch"));
    const bool keySearch = plistText::EqualsIgnoringCase(mode, QStringLiteral("keySearch"));
    const size_t first = resuming && depth < hitPath_.size() ? hitPath_[depth] : 0;
    walkPath_.resize(depth + 1);
    for (size_t i = first; i < node->entries_.size(); ++i) {
        walkPath_[depth] = i;
        const plistDict::Entry& item = node->entries_[i];
        if (item.node) {
            if (searchNode(item.node.get(), text, mode, depth + 1, resuming && i == first)) {
                return true;
            }
            continue;
        }
        const QString key = node->keyText(i);
        const QString value = node->GetValue(key);
        const bool hit = (valueSearch && plistText::ContainsIgnoringCase(value, text)) ||
                         (keySearch && plistText::ContainsIgnoringCase(key, text));
        if (!hit) {
            continue;
        }
        const plistDict::FoldedKey folded = node->foldedKey(node->entries_[i]);
        if (!node->searched_.value(folded, false)) {
            node->searched_.insert(folded, true);
            foundDict_ = node;
            foundKey_ = key;
            foundValue_ = value;
            foundType_ = node->entries_[i].type;
            hitPath_.assign(walkPath_.begin(), walkPath_.begin() + qsizetype(depth) + 1);
            resumable_ = true;
            return true;
        }
    }
    return false;
}
