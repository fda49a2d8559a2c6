#pragma once

#include <cstdint>

// How the tournament generator turns raw bits into values and values into
// ranges. Every implementation of the service and SkillzRandom go through
// these, so the simulator, the app and the service agree draw for draw.
namespace TournamentRandomFormula {

// The top 24 bits of one 32-bit output, as a float in [0, 1).
float ValueFromBits(std::uint32_t bits);

// min + trunc(value * (max - min)), the product in single precision. A value below 1
// keeps the product below the span, so the result stays below max; spans wider than
// 2^24 only lose resolution.
int RangeFromValue(float value, int min, int max);

}  // namespace TournamentRandomFormula
