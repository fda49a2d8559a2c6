/*
 * Builds chance checks, dice and shuffled index arrays on the platform generator.
 */
#include "services/UtilityRandom.h"

#include <numeric>

#include "platform/core/Random.h"

namespace Utility {

int RandomChoice(int n) {
    return platform::Random::Range(0, n);
}

void FillArrayWithIndexValues(std::span<int> array) {
    std::iota(array.begin(), array.end(), 0);
}

void FillArrayWithRandomizedIndexValues(std::span<int> array) {
    FillArrayWithIndexValues(array);
    ShuffleArray(array);
}

std::vector<int> NewArrayWithRandomizedIndexValues(int size) {
    // A negative size would wrap to a huge std::size_t, so it is clamped to 0 and gives an empty
    // vector.
    std::vector<int> array(static_cast<std::size_t>(std::max(size, 0)));
    FillArrayWithRandomizedIndexValues(array);
    return array;
}

bool PassRandomCheck(float p) {
    return platform::Random::Value() < p;
}

bool PassRandomCheck(int percent) {
    return platform::Random::Range(0, 100) < percent;
}

int DiceRoll(int dice, int sides, int plus) {
    int total = plus;
    // Range leaves out its upper bound, hence sides + 1. DiceRoll(2, 6, 3) gives 5 to 15.
    for (int i = 0; i < dice; ++i)
        total += platform::Random::Range(1, sides + 1);
    return total;
}

}  // namespace Utility
