#pragma once

#include <cstdint>

namespace platform {

// The engine's own random generator, for anything that must not touch the
// tournament's seeded draws (cosmetic choices, the engine random strategy).
namespace Random {
// Uniform integer in [min, max); min when the range is empty.
int Range(int min, int max);
// Uniform float in [0, 1).
float Value();
// Reseeds the generator (tests use it for repeatable runs).
void InitState(std::uint32_t seed);
}  // namespace Random

}  // namespace platform
