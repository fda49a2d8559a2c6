#pragma once

#include <array>
#include <string_view>

// The medal pictures of the outro's place line, drawn by the app when it starts.
namespace MedalSprites {

// Canvas units across (and down) a medal is shown at.
inline constexpr float kShownSize = 56.0f;

// First to fourth place in a hand.
inline constexpr std::array<std::string_view, 4> kPlaces{"medal_place_1", "medal_place_2",
                                                         "medal_place_3", "medal_place_4"};
// A hand the human has no place in (yet).
inline constexpr std::string_view kNoPlace = "medal_none";

}  // namespace MedalSprites
