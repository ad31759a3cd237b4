#pragma once

#include <QHash>
#include <cstddef>
#include <utility>
#include <vector>

namespace store {

// A map that keeps a few entries in a list searched in turn, and a hash table once it
// grows past them: most property-list nodes hold a handful of keys, and a hash table
// takes kilobytes at its first insert.
template <typename Key, typename Value>
class SmallMap {
  public:
    static constexpr std::size_t kListedUpTo = 8;

    const Value* find(const Key& key) const {
        if (hashed_) {
            const auto found = table_.constFind(key);
            return found == table_.constEnd() ? nullptr : &found.value();
        }
        for (const auto& [listedKey, value] : list_) {
            if (listedKey == key) {
                return &value;
            }
        }
        return nullptr;
    }

    bool contains(const Key& key) const { return find(key) != nullptr; }

    Value value(const Key& key, const Value& fallback) const {
        const Value* found = find(key);
        return found ? *found : fallback;
    }

    void insert(const Key& key, const Value& value) {
        if (hashed_) {
            table_.insert(key, value);
            return;
        }
        for (auto& [listedKey, listedValue] : list_) {
            if (listedKey == key) {
                listedValue = value;
                return;
            }
        }
        if (list_.size() == kListedUpTo) {
            hash(kListedUpTo + 1);
            table_.insert(key, value);
            return;
        }
        list_.emplace_back(key, value);
    }

    void remove(const Key& key) {
        if (hashed_) {
            table_.remove(key);
            return;
        }
        for (auto at = list_.begin(); at != list_.end(); ++at) {
            if (at->first == key) {
                list_.erase(at);
                return;
            }
        }
    }

    void clear() {
        list_.clear();
        table_.clear();
        hashed_ = false;
    }

    void reserve(std::size_t count) {
        if (count > kListedUpTo) {
            hash(count);
        }
    }

  private:
    void hash(std::size_t count) {
        table_.reserve(qsizetype(count));
        if (!hashed_) {
            for (auto& [key, value] : list_) {
                table_.insert(std::move(key), std::move(value));
            }
            list_ = {};
            hashed_ = true;
        }
    }

    std::vector<std::pair<Key, Value>> list_;
    QHash<Key, Value> table_;
    bool hashed_ = false;
};

}  // namespace store
