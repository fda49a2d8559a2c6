#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "support/SceneTest.h"

namespace tweentest {

// A scene with one object and a float to tween; frames step with a fixed dt.
class TweenFixture : public testsupport::SceneTest {
protected:
    void Step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i)
            app.Tick(dt);
    }

    // A linear tween of `value` to `end`.
    platform::Tween TweenValue(float end, float duration) {
        return platform::Tweens::To<float>([this] { return value; }, [this](float v) { value = v; },
                                           end, duration)
            .SetEase(platform::Ease::Linear);
    }

    // Appends "<what>@<frame>" to the journal.
    std::function<void()> Note(std::string what) {
        return [this, what] {
            journal.push_back(what + "@" + std::to_string(platform::Time::frameCount()));
        };
    }

    float value = 0.0f;
    platform::GameObject& object = scene.CreateGameObject("target");
};

}  // namespace tweentest
