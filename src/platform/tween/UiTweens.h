#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAxis.h"

namespace platform {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tween shortcuts for interface controls. Rectangle tweens have the rectangle (a
// transform) as their target, like the transform shortcuts; fades and tints have the
// control.
class UiTweens {
public:
    static Tween AnchoredMove(RectTransform& rect, Vector2 to, float duration);
    // X and Y are the anchored position's; Z is the local depth.
    static Tween AnchoredMove(RectTransform& rect, TweenAxis axis, float to, float duration);
    static Tween SizeDelta(RectTransform& rect, Vector2 to, float duration);
    // The group's alpha, which multiplies into everything under it.
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    // The alpha of an image's or a text's colour.
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    // The whole colour, alpha included.
    static Tween Tint(Graphic& graphic, Color to, float duration);
};

}  // namespace platform
