/*
 * Switches a mask image on or off by comparing the screen's aspect ratio with a target.
 */
#include "services/screen/IphoneXNotch.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Screen.h"

bool IphoneXNotch::MatchesScreenRatio(float width, float height) const {
    // Keeps both divisions below away from zero.
    if (width <= 0.0f || height <= 0.0f)
        return false;
    const float ratio = width / height;
    // With the defaults, 2436 x 1125 gives about 2.16533 and matches; 1125 x 2436 gives about
    // 0.4618, whose inverse matches.
    return std::abs(ratio - targetRatio) < delta || std::abs(1.0f / ratio - targetRatio) < delta;
}

void IphoneXNotch::Awake() {
    platform::Destroy(gameObject());
}

void IphoneXNotch::Update() {
    if (platform::Image* mask = maskImage.Get())
        mask->SetEnabled(MatchesScreenRatio(static_cast<float>(platform::Screen::width()),
                                            static_cast<float>(platform::Screen::height())));
}
