#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// What to draw in one frame, independent of the renderer, in drawing order (back to
// front). Positions are window pixels from the top-left corner, y down: the renderer's
// own space. Colours carry their final alpha (tint alpha times the canvas groups above).

// A sprite (or, with no sprite name, a plain rectangle of the tint) mapped onto four
// corners. Corners are the picture's lower-left, upper-left, upper-right and lower-right,
// after rotation, scale and the horizontal squash of a turn about y (a turned-over
// picture comes out mirrored).
struct DrawSprite {
    std::string sprite;
    std::array<Vector2, 4> corners{};
    Color tint{};

    friend bool operator==(const DrawSprite&, const DrawSprite&) = default;
};

// A label in an upright box (`rect`: x, y is its top-left corner); the font size is in
// pixels. Texts are not rotated.
struct DrawText {
    std::string text;
    Rect rect{};
    float fontSize = 0.0f;
    Color color{};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;

    friend bool operator==(const DrawText&, const DrawText&) = default;
};

using DrawItem = std::variant<DrawSprite, DrawText>;

struct DrawList {
    // The window size the positions were computed for.
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<DrawItem> items;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace platform
