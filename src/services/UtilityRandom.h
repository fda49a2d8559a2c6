#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

// Random picks for cosmetic and engine-side choices. Everything here draws from
// the engine's own generator, never from the tournament's seeded one.
namespace Utility {

namespace detail {
template <typename Set, typename T>
bool Contains(const Set& set, const T& value) {
    if constexpr (requires { set.contains(value); })
        return set.contains(value);
    else
        return std::find(std::begin(set), std::end(set), value) != std::end(set);
}
}  // namespace detail

// Uniform integer in [0, n); 0 when n is not positive.
int RandomChoice(int n);

// One of the arguments, each equally likely.
template <typename T, std::convertible_to<T>... Options>
T PickOne(const T& first, const Options&... options) {
    const std::array<T, 1 + sizeof...(Options)> all{first, static_cast<T>(options)...};
    return all[static_cast<std::size_t>(RandomChoice(static_cast<int>(all.size())))];
}

// Up to `count` different values of the list that are not in `exclusions`, each
// pick uniform among what is left; fewer when the list runs out.
template <std::ranges::random_access_range List,
          typename Excluded = std::vector<std::ranges::range_value_t<List>>>
std::vector<std::ranges::range_value_t<List>> RandomListEntries(
    const List& list, int count, const Excluded& exclusions = Excluded{}) {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < std::ranges::size(list); ++i) {
        if (!detail::Contains(exclusions, list[i]))
            candidates.push_back(i);
    }
    std::vector<std::ranges::range_value_t<List>> picked;
    while (static_cast<int>(picked.size()) < count && !candidates.empty()) {
        const int pick = RandomChoice(static_cast<int>(candidates.size()));
        picked.push_back(list[candidates[static_cast<std::size_t>(pick)]]);
        // A value is picked once, however often the list holds it.
        std::erase_if(candidates, [&](std::size_t i) { return list[i] == picked.back(); });
    }
    return picked;
}

// A uniform pick among the entries not in `exclusions`; nothing when none is left.
template <std::ranges::random_access_range List,
          typename Excluded = std::vector<std::ranges::range_value_t<List>>>
std::optional<std::ranges::range_value_t<List>> RandomListEntry(
    const List& list, const Excluded& exclusions = Excluded{}) {
    auto picked = RandomListEntries(list, 1, exclusions);
    if (picked.empty())
        return std::nullopt;
    return std::move(picked.front());
}

// A uniform pick among the map's entries; nothing for an empty map.
template <typename Map>
std::optional<typename Map::value_type> RandomDictionaryEntry(const Map& dictionary) {
    if (dictionary.empty())
        return std::nullopt;
    const int pick = RandomChoice(static_cast<int>(dictionary.size()));
    return *std::next(dictionary.begin(), pick);
}

// Fisher-Yates from the last index down, each swap partner uniform in [0, i].
template <std::ranges::random_access_range Range>
void ShuffleArray(Range&& array) {
    const auto begin = std::ranges::begin(array);
    for (auto i = std::ranges::ssize(array) - 1; i > 0; --i)
        std::ranges::iter_swap(begin + i, begin + RandomChoice(static_cast<int>(i) + 1));
}

// 0, 1, ..., n-1.
void FillArrayWithIndexValues(std::span<int> array);
// 0, 1, ..., n-1 in random order.
void FillArrayWithRandomizedIndexValues(std::span<int> array);
std::vector<int> NewArrayWithRandomizedIndexValues(int size);

// Passes with probability p (uniform [0, 1) below p).
bool PassRandomCheck(float p);
// Passes with `percent` chances in a hundred (uniform integer [0, 100) below percent).
bool PassRandomCheck(int percent);

// `plus` and the sum of `dice` throws of a die numbered 1 to `sides`.
int DiceRoll(int dice, int sides, int plus);

}  // namespace Utility
