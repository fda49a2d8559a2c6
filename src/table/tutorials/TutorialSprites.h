#pragma once

#include <array>
#include <string_view>

// The tutorials' pictures, which the app paints; an unpainted one shows as a plain
// rectangle of its tint.
namespace TutorialSprites {
// A fat arrow pointing down.
inline constexpr std::string_view kArrow = "tutorial_arrow";
// The how-to-play pages' pictures, page by page.
inline constexpr std::string_view kPassing = "howto_passing";
inline constexpr std::string_view kTricks = "howto_tricks";
inline constexpr std::string_view kScoring = "howto_scoring";
inline constexpr std::string_view kBonuses = "howto_bonuses";
inline constexpr std::array kPages{kPassing, kTricks, kScoring, kBonuses};
}  // namespace TutorialSprites
