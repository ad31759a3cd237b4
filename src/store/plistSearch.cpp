// Searching the plain values of a whole document.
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

bool plist::FindNext(const QString& text) {
    if (!plistText::EqualsIgnoringCase(text, lastSearch_)) {
        return Find(text);
    }
    return ReadStructure(root_.get(), text, QStringLiteral("valueSearch"));
}

void plist::ClearSearch(plistDict* node) {
    if (!node) {
        return;
    }
    for (plistDict::Entry& item : node->entries_) {
        if (item.node) {
            ClearSearch(item.node.get());
        } else {
            node->searched_.insert(item.folded, false);
        }
    }
}

// Depth first in key order; a key already reported since the marks were cleared is
// passed over, so each call reports the next hit.
bool plist::ReadStructure(plistDict* node, const QString& text, const QString& mode) {
    const bool valueSearch = plistText::EqualsIgnoringCase(mode, QStringLiteral("valueSearch"));
    const bool keySearch = plistText::EqualsIgnoringCase(mode, QStringLiteral("keySearch"));
    for (size_t i = 0; i < node->entries_.size(); ++i) {
        const plistDict::Entry& item = node->entries_[i];
        if (item.node) {
            if (ReadStructure(item.node.get(), text, mode)) {
                return true;
            }
            continue;
        }
        const QString key = item.key;
        const QString value = node->GetValue(key);
        const bool hit = (valueSearch && plistText::ContainsIgnoringCase(value, text)) ||
                         (keySearch && plistText::ContainsIgnoringCase(key, text));
        if (!hit) {
            continue;
        }
        const QString folded = node->entries_[i].folded;
        if (!node->searched_.value(folded, false)) {
            node->searched_.insert(folded, true);
            foundDict_ = node;
            foundKey_ = key;
            foundValue_ = value;
            foundType_ = node->entries_[i].type;
            return true;
        }
    }
    return false;
}
