#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/hearts/HeartsApp.h"
#include "app/hearts/TablePointer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "platform/ui/EventSystem.h"

// A headless hearts program driven as a player drives it: frame by frame, by pointer.
namespace pointertaps {

inline constexpr float kDt = 1.0f / 60.0f;

// Steps until `done` holds, at most `maxFrames` frames; whether it came to hold.
inline bool StepUntil(HeartsApp& app, const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i)
        app.Step(kDt);
    return done();
}

// A press on one frame and its release on the next, at a screen point.
inline void TapAt(HeartsApp& app, platform::Vector2 screenPoint) {
    platform::PointerInput& input = platform::EventSystem::Current().input();
    input.position = screenPoint;
    input.pressed = true;
    input.pressBegan = true;
    app.Step(kDt);
    input.pressed = false;
    app.Step(kDt);
}

// A tap where the pointer really reaches `target`.
inline void Tap(HeartsApp& app, const platform::GameObject& target) {
    const std::optional<platform::Vector2> point = TablePointer::ReachablePoint(target);
    ASSERT_TRUE(point.has_value()) << target.name() << " is out of the pointer's reach";
    TapAt(app, *point);
}

}  // namespace pointertaps
