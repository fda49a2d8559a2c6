#pragma once

#include "platform/core/Vector2.h"

namespace platform {
class RectTransform;
}

// A layout rectangle's place, taken from one rectangle to put another in the same place.
// The scale is not part of it.
struct TransformInfo {
    platform::Vector2 pivot;
    platform::Vector2 anchorMin;
    platform::Vector2 anchorMax;
    platform::Vector2 anchoredPosition;
    platform::Vector2 sizeDelta;

    static TransformInfo From(const platform::RectTransform& rect);
    void ApplyTo(platform::RectTransform& rect) const;
};
