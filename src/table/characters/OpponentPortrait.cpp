/*
 * Turns a roster value into its display name, and in doing so serves other code as the roster's
 * range check.
 */
#include "table/characters/OpponentPortrait.h"

#include <stdexcept>
#include <string>

std::string_view OpponentPortraitName(OpponentPortrait portrait) {
    // Indexed by the enum's value, so the order must match the enumeration.
    static constexpr std::array<std::string_view, kOpponentPortraitCount> kNames{
        "Nadia", "Emily", "Jenny", "Cyndy", "Luke", "Scott", "Joe", "Eric", "Allyson", "Zhao"};
    if (!IsOpponentPortrait(portrait))
        throw std::invalid_argument("No opponent portrait " +
                                    std::to_string(static_cast<int>(portrait)));
    return kNames[static_cast<std::size_t>(portrait)];
}
