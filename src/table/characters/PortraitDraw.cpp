/*
 * Draws distinct portraits by removing each pick from a shrinking copy of the roster.
 */
#include "table/characters/PortraitDraw.h"

#include <stdexcept>
#include <string>

#include "cards/SkillzRandom.h"

std::vector<OpponentPortrait> DrawOpponentPortraits(int seats) {
    if (seats < 0 || seats > static_cast<int>(kOpponentPortraitCount))
        throw std::invalid_argument("DrawOpponentPortraits: " + std::to_string(seats) +
                                    " seats for a roster of " +
                                    std::to_string(kOpponentPortraitCount));
    std::vector<OpponentPortrait> namesLeft(kOpponentPortraits.begin(), kOpponentPortraits.end());
    std::vector<OpponentPortrait> drawn;
    SkillzRandom random;
    for (int seat = 0; seat < seats; ++seat) {
        const int index = random.NextInt(0, static_cast<int>(namesLeft.size()));
        drawn.push_back(namesLeft[static_cast<std::size_t>(index)]);
        // Erasing keeps the remaining order, which later draws depend on: index 2 drawn twice
        // gives Jenny, then Cyndy, who has moved into her place.
        namesLeft.erase(namesLeft.begin() + index);
    }
    return drawn;
}
