/*
 * Runs the motions of a heart icon as tweens: a beat in place, and a flight to a medal together
 * with a copy of the counter. The methods can be const because they change the referenced scene
 * objects, not the struct. Completion callbacks capture the object reference instead of a raw
 * pointer and test it again when the tween ends.
 */
#include "table/seats/AnimatedHeart.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

using platform::TransformTweens;
using platform::UiTweens;

namespace {

constexpr float kBeatScale = 2.0f;

void SetAlpha(platform::Graphic& graphic, float alpha) {
    platform::Color color = graphic.color();
    color.a = alpha;
    graphic.SetColor(color);
}

}  // namespace

void AnimatedHeart::SetActive(bool value) const {
    if (platform::Text* counter = counterToAnimate.Get())
        counter->gameObject().SetActive(false);
    if (platform::Image* heart = heartToAnimate.Get()) {
        // Alpha goes to 0 even when the look is shown, so the still heart alone is visible until a
        // beat or a flight.
        SetAlpha(*heart, 0.0f);
        heart->gameObject().SetActive(value);
    }
    if (platform::Image* still = heartStill.Get())
        still->gameObject().SetActive(value);
}

void AnimatedHeart::AnimateBeat(std::function<void()> onComplete) const {
    platform::Image* heart = heartToAnimate.Get();
    if (heart == nullptr) {
        // Without a heart to beat the count still has to settle.
        if (onComplete)
            onComplete();
        return;
    }
    // A beat that is still running hands its ending to this one.
    platform::Tweens::Kill(*heart);
    // The fade runs on the image and the scale on its transform, so each target is killed
    // separately.
    platform::Tweens::Kill(heart->transform());
    SetAlpha(*heart, 1.0f);
    UiTweens::Fade(*heart, 0.0f, animDuration);
    // With the default 0.6 seconds, the heart fades from opaque to clear while its scale heads for
    // 2.
    TransformTweens::Scale(heart->transform(), platform::Vector3::One() * kBeatScale, animDuration)
        .OnComplete([beating = heartToAnimate, onComplete = std::move(onComplete)] {
            // The callback runs before the scale is reset, and whether or not the heart still
            // exists.
            if (onComplete)
                onComplete();
            if (platform::Image* heart = beating.Get())
                heart->transform().SetLocalScale(platform::Vector3::One());
        });
}

void AnimatedHeart::AnimateHeartToMedal(platform::Vector3 medalPosition,
                                        std::function<void(int)> updateMedalText,
                                        int finalValue) const {
    // Twice a beat: 1.2 seconds with the default of 0.6.
    const float duration = 2.0f * animDuration;
    if (platform::Text* counter = counterToAnimate.Get()) {
        platform::Transform& flying = counter->transform();
        // The flight targets a world position, but home is kept in local space, so the counter
        // returns to its place under its parent.
        const platform::Vector3 home = flying.localPosition();
        SetAlpha(*counter, 1.0f);
        counter->gameObject().SetActive(true);
        TransformTweens::Move(flying, medalPosition, duration)
            .OnComplete([counterRef = counterToAnimate, home] {
                if (platform::Text* counter = counterRef.Get())
                    counter->transform().SetLocalPosition(home);
            });
        UiTweens::Fade(*counter, 0.0f, duration).OnComplete([counterRef = counterToAnimate] {
            if (platform::Text* counter = counterRef.Get())
                counter->gameObject().SetActive(false);
        });
    }
    platform::Image* heart = heartToAnimate.Get();
    if (heart == nullptr) {
        // The medal's total must still be updated, or the summary would wait for it.
        if (updateMedalText)
            updateMedalText(finalValue);
        return;
    }
    const platform::Vector3 home = heart->transform().localPosition();
    // A beat leaves the heart at alpha 0; copying the still heart's whole colour brings back its
    // alpha as well as its tint.
    if (platform::Image* still = heartStill.Get())
        heart->SetColor(still->color());
    TransformTweens::Move(heart->transform(), medalPosition, duration)
        .OnComplete(
            [heartRef = heartToAnimate, home, update = std::move(updateMedalText), finalValue] {
                if (platform::Image* heart = heartRef.Get())
                    heart->transform().SetLocalPosition(home);
                if (update)
                    update(finalValue);
            });
    UiTweens::Fade(*heart, 0.0f, duration);
}
