#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// Hashes names as views, so a map can be searched without building a string.
struct EventNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

// A map keyed by event name, compared exactly, searchable with a string_view.
template <class Value>
using EventNameMap = std::unordered_map<std::string, Value, EventNameHash, std::equal_to<>>;
