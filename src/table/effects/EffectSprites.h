#pragma once

#include <string_view>

// The pictures of the table's event animations, which the app paints; an unpainted one
// shows as a plain rectangle of its tint.
namespace EffectSprites {
inline constexpr std::string_view kHeart = "effect_heart";
// The heart split down a jagged crack: each half's picture is the heart's full size,
// empty where the other half is, so the two halves laid over each other make the heart.
inline constexpr std::string_view kHeartLeftHalf = "effect_heart_left";
inline constexpr std::string_view kHeartRightHalf = "effect_heart_right";
inline constexpr std::string_view kMoon = "effect_moon";
inline constexpr std::string_view kShootingStar = "effect_shooting_star";
inline constexpr std::string_view kStarTrail = "effect_star_trail";
inline constexpr std::string_view kSpadeSparkle = "effect_spade_sparkle";
}  // namespace EffectSprites
