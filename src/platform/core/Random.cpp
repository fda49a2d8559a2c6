#include "platform/core/Random.h"

#include <random>

namespace platform {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Value() {
    // 24 random bits keep the result strictly below 1 in single precision.
    return static_cast<float>(Generator()() >> 8) * (1.0f / 16777216.0f);
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace platform
