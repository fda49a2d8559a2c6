/*
 * Steps a sparkle through waiting, living and done, with one timer serving both the wait and the
 * life. Begin arms it hidden, Update shows it after the wait and animates scale and alpha, and
 * once done it stays hidden until Begin is called again. The image may be null; timing and scale
 * still run.
 */
#include "table/effects/ShootingStarSpade.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

void ShootingStarSpade::Begin(float wait, float life, float fromScale, float toScale) {
    waitTime = wait;
    lifeTime = life;
    startScale = fromScale;
    endScale = toScale;
    accumTime = 0.0f;
    state = State::Waiting;
    if (image != nullptr)
        image->SetEnabled(false);
}

void ShootingStarSpade::SetScale(float scale) {
    transform().SetLocalScale({scale, scale, 1.0f});
}

void ShootingStarSpade::SetAlpha(float alpha) {
    if (image == nullptr)
        return;
    platform::Color color = image->color();
    color.a = std::clamp(alpha, 0.0f, 1.0f);
    image->SetColor(color);
}

void ShootingStarSpade::Update() {
    const float dt = platform::Time::deltaTime();
    if (state == State::Waiting) {
        accumTime += dt;
        if (accumTime < waitTime)
            return;
        // The timer restarts for the life; time beyond the wait is dropped, and this frame shows
        // the sparkle still transparent at its start scale.
        accumTime = 0.0f;
        state = State::Living;
        SetScale(startScale);
        SetAlpha(0.0f);
        if (image != nullptr)
            image->SetEnabled(true);
        return;
    }
    if (state != State::Living)
        return;
    accumTime += dt;
    if (accumTime > lifeTime) {
        state = State::Done;
        if (image != nullptr)
            image->SetEnabled(false);
        return;
    }
    // The share of its life lived: the sparkle swells and pulses once whatever its length.
    const float lived = lifeTime > 0.0f ? accumTime / lifeTime : 1.0f;
    SetScale(startScale + (endScale - startScale) * lived);
    // Alpha rises to full at half-life and falls back: 0.25 lived gives 0.5, 0.5 gives 1, and 0.75
    // gives 0.5.
    SetAlpha(lived < 0.5f ? 2.0f * lived : 2.0f - 2.0f * lived);
}
