#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// Hashes names as views, so a map can be searched without building a string. Event
// names are a few dozen short constants: their length and their first and last eight
// bytes tell them apart for a fraction of hashing every byte, and the map compares the
// whole name anyway.
struct EventNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        const std::uint64_t size = name.size();
        if (size < sizeof(std::uint64_t))
            return std::hash<std::string_view>{}(name);
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::memcpy(&head, name.data(), sizeof head);
        std::memcpy(&tail, name.data() + size - sizeof tail, sizeof tail);
        const std::uint64_t mixed =
            (head ^ (tail * 0x9E3779B97F4A7C15ull) ^ size) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<std::size_t>(mixed ^ (mixed >> 29));
    }
};

// A map keyed by event name, compared exactly, searchable with a string_view.
template <class Value>
using EventNameMap = std::unordered_map<std::string, Value, EventNameHash, std::equal_to<>>;
