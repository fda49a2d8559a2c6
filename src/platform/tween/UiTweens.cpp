/*
 * Each shortcut wraps a control's property in a getter and a setter and hands them to
 * Tweens::To(). The getter runs once, when the delay is over, and the setter on each applied step.
 * The lambdas hold plain references, so SetTarget() matters: the runner kills a top-level tween
 * whose target is gone before calling them.
 */
#include "platform/tween/UiTweens.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Tween UiTweens::AnchoredMove(RectTransform& rect, Vector2 to, float duration) {
    return Tweens::To<Vector2>([&rect] { return rect.anchoredPosition(); },
                               [&rect](Vector2 value) { rect.SetAnchoredPosition(value); }, to,
                               duration)
        .SetTarget(rect);
}

Tween UiTweens::AnchoredMove(RectTransform& rect, TweenAxis axis, float to, float duration) {
    // The anchored position has only two components, so depth goes through the transform shortcut.
    if (axis == TweenAxis::Z)
        return TransformTweens::LocalMove(rect, axis, to, duration);
    const bool horizontal = axis == TweenAxis::X;
    return Tweens::To<float>(
               [&rect, horizontal] {
                   const Vector2 position = rect.anchoredPosition();
                   return horizontal ? position.x : position.y;
               },
               [&rect, horizontal](float value) {
                   // Reads the position afresh on every step and replaces one component, so an X
                   // tween and a Y tween can run on the same rectangle together.
                   Vector2 position = rect.anchoredPosition();
                   (horizontal ? position.x : position.y) = value;
                   rect.SetAnchoredPosition(position);
               },
               to, duration)
        .SetTarget(rect);
}

Tween UiTweens::SizeDelta(RectTransform& rect, Vector2 to, float duration) {
    return Tweens::To<Vector2>([&rect] { return rect.sizeDelta(); },
                               [&rect](Vector2 value) { rect.SetSizeDelta(value); }, to, duration)
        .SetTarget(rect);
}

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    return Tweens::To<float>([&group] { return group.alpha(); },
                             [&group](float value) { group.SetAlpha(value); }, alpha, duration)
        .SetTarget(group);
}

Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    return Tweens::To<float>([&graphic] { return graphic.color().a; },
                             [&graphic](float value) {
                                 // Keeps the red, green and blue of the moment, so colour changes
                                 // made during the fade survive.
                                 Color color = graphic.color();
                                 color.a = value;
                                 graphic.SetColor(color);
                             },
                             alpha, duration)
        .SetTarget(graphic);
}

// Writes all four channels, so beside a Fade() of the same graphic the one applied later in a
// frame decides the alpha.
Tween UiTweens::Tint(Graphic& graphic, Color to, float duration) {
    return Tweens::To<Color>([&graphic] { return graphic.color(); },
                             [&graphic](Color value) { graphic.SetColor(value); }, to, duration)
        .SetTarget(graphic);
}

}  // namespace platform
