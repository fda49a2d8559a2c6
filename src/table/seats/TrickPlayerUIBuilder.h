#pragma once

#include <string_view>

#include "platform/core/GameObject.h"
#include "table/seats/TrickPlayerUI.h"

// The pictures of the trick display, which the app paints; an unpainted one shows as a
// plain rectangle of the picture's tint.
namespace TrickDisplaySprites {
inline constexpr std::string_view kHeart = "trick_heart";
inline constexpr std::string_view kGoldenHeart = "trick_heart_golden";
inline constexpr std::string_view kQueenOfSpades = "trick_queen_of_spades";
}  // namespace TrickDisplaySprites

// Builds a seat's trick display inside `displayObject` (a layout rectangle placed by the
// seat): the heart icon in its two looks with the counter on it, and the queen icon
// beside it. The display is returned reset, its parts set.
TrickPlayerUI& BuildTrickPlayerUI(platform::GameObject& displayObject);
