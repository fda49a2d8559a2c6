#pragma once

#include "platform/core/Vector2.h"

namespace platform {

// An axis-aligned rectangle: its lower-left corner (x, y) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= xMax() && point.y >= y && point.y <= yMax();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
