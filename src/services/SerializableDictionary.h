#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A dictionary kept as two parallel lists in insertion order, so authored data
// can store it. Lookups are linear; with duplicate keys the first one wins.
template <typename K, typename V>
class SerializableDictionary {
public:
    std::vector<K> Keys;
    std::vector<V> Values;

    void Add(K key, V value) {
        Keys.push_back(std::move(key));
        Values.push_back(std::move(value));
    }

    // The value of the first equal key; a default value when there is none.
    V Get(const K& key) const {
        for (std::size_t i = 0; i < Keys.size(); ++i) {
            if (Keys[i] == key)
                return Values.at(i);
        }
        return V{};
    }

    // Throws std::out_of_range for an index past the end.
    const K& GetKey(std::size_t index) const { return Keys.at(index); }
    std::size_t Count() const { return Keys.size(); }

    void Clear() {
        Keys = {};
        Values = {};
    }
};
