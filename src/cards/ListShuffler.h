#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "cards/IRandomizerStrategy.h"
#include "cards/SkillzRandom.h"

// The one shuffle of the game. The number and order of its draws is part of the
// deal: for i = 0 .. n-1, j = NextInt(i, n), swap i and j; so exactly n draws,
// the last of which can only give n-1.
class ListShuffler {
public:
    // Shuffles with the tournament generator.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        SkillzRandom random;
        return Shuffle(list, random);
    }

    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list, IRandomizerStrategy& random) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i)
            Swap(list, static_cast<std::size_t>(i),
                 static_cast<std::size_t>(random.NextInt(i, count)));
        return list;
    }

    // Throws std::out_of_range for a position outside the list.
    template <class T>
    static void Swap(std::vector<T>& list, std::size_t indexFrom, std::size_t indexTo) {
        using std::swap;
        swap(list.at(indexFrom), list.at(indexTo));
    }
};
