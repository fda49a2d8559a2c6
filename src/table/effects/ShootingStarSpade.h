#pragma once

#include "platform/core/Component.h"

namespace platform {
class Image;
}

// One spade sparkle of the moon's shower: it waits, then shows and grows from its start
// to its end scale over its life while it fades in over the first half and out over the
// second, then hides for good.
class ShootingStarSpade : public platform::Component {
public:
    enum class State : int { Idle = 0, Waiting = 1, Living = 2, Done = 3 };

    State state = State::Idle;
    platform::Image* image = nullptr;
    float accumTime = 0.0f;
    float waitTime = 0.0f;
    float lifeTime = 1.0f;
    float startScale = 0.0f;
    float endScale = 0.0f;

    // Hidden, waiting `wait` seconds before it lives `life` seconds.
    void Begin(float wait, float life, float fromScale, float toScale);

protected:
    void Update() override;

private:
    void SetScale(float scale);
    void SetAlpha(float alpha);
};
