#pragma once

#include "platform/core/Color.h"

namespace platform {
class GameObject;
}

// Where the services' full-screen overlays sit and how they look.
namespace ServiceOverlayLayout {

// Above every scene canvas.
inline constexpr int kSortingOrder = 30000;
// Canvas units each panel reaches past the canvas on every side, so it also covers the
// letterbox bars of any window up to about ten times wider than tall.
inline constexpr float kBleed = 10000.0f;
// Catches touches without being seen.
inline constexpr platform::Color kBlockerColor{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr platform::Color kWhiteFadeColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Color kBlackFadeColor{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace ServiceOverlayLayout

// Builds, under the managers' root, the canvas "Service overlays" carrying the
// InputBlockManager, FullscreenFadeManager and AndroidBackManager, with, in drawing order:
// - "Input blocker": transparent, full screen, catches every touch while a block holds;
// - the fades "fullwhite" and "fullblack", drawn over the blocker; a fade's panel is on
//   only while it is visible or fading, and then it catches touches too, so nothing
//   hidden behind it can be tapped.
// Returns the canvas object.
platform::GameObject& BuildServiceOverlays(platform::GameObject& managersRoot);
