#pragma once

#include <functional>

#include "platform/core/Color.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One look of a seat's heart icon (normal or golden): a resting heart, a heart that beats
// over it when the count changes and flies to the seat's medal in the round summary, and
// a copy of the counter that flies with it.
struct AnimatedHeart {
    platform::ObjectRef<platform::Image> heartToAnimate;
    platform::ObjectRef<platform::Image> heartStill;
    // The colour of the seat's counter text in this look.
    platform::Color fontColor;
    float animDuration = 0.6f;
    platform::ObjectRef<platform::Text> counterToAnimate;

    platform::Color FontColor() const { return fontColor; }
    // Shows or hides the look; the beating heart starts transparent and the flying
    // counter hidden either way.
    void SetActive(bool value) const;
    // Flashes the beating heart and grows it to twice its size; `onComplete` runs when it
    // has grown, and the heart is back to its size at once.
    void AnimateBeat(std::function<void()> onComplete) const;
    // Flies the beating heart and the counter copy to `medalPosition` (world space) while
    // they fade; on the heart's arrival `updateMedalText(finalValue)` runs. Both are back in
    // place, transparent, afterwards.
    void AnimateHeartToMedal(platform::Vector3 medalPosition,
                             std::function<void(int)> updateMedalText, int finalValue) const;
};
