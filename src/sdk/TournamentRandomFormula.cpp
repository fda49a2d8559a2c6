#include "sdk/TournamentRandomFormula.h"

namespace TournamentRandomFormula {

float ValueFromBits(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

int RangeFromValue(float value, int min, int max) {
    // 64-bit arithmetic so that a span across the whole int range cannot overflow.
    const auto span = static_cast<float>(static_cast<std::int64_t>(max) - min);
    const auto offset = static_cast<std::int64_t>(value * span);
    return static_cast<int>(min + offset);
}

}  // namespace TournamentRandomFormula
