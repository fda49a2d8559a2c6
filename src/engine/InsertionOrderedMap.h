#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

// A small map that keeps its entries in insertion order, for tables keyed by
// object pointers (player to card, giver to receiver). A pointer-keyed std::map
// would iterate in address order, which changes from run to run; here the order
// is the order the game added them in, so replays and logs are stable.
// Lookup is linear: these maps hold one entry per seat.
template <class Key, class Value>
class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Replaces the value of an existing key in place, otherwise appends a new entry.
    void Set(const Key& key, Value value) {
        if (Value* existing = FindMutable(key)) {
            *existing = std::move(value);
            return;
        }
        _entries.emplace_back(key, std::move(value));
    }

    // The value of key, or null when absent.
    const Value* Find(const Key& key) const {
        const auto it = std::find_if(_entries.begin(), _entries.end(),
                                     [&key](const Entry& entry) { return entry.first == key; });
        return it == _entries.end() ? nullptr : &it->second;
    }

    // The value of key; throws std::out_of_range when absent.
    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        if (value == nullptr) {
            throw std::out_of_range("InsertionOrderedMap::At: key not present");
        }
        return *value;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    void Clear() { _entries.clear(); }
    // Room for `count` entries, so filling a table of seats allocates once.
    void Reserve(std::size_t count) { _entries.reserve(count); }
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    Value* FindMutable(const Key& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    std::vector<Entry> _entries;
};
