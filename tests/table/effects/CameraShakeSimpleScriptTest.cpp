#include "table/effects/CameraShakeSimpleScript.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EffectsTest.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace effects {
namespace {

class CameraShakeSimpleScriptTest : public EffectsTest {
protected:
    CameraShakeSimpleScriptTest() {
        platform::Random::InitState(7);
        object.transform().SetLocalPosition(kRest);
    }

    static constexpr platform::Vector3 kRest{10.0f, 20.0f, 0.0f};
    platform::GameObject& object = scene.CreateGameObject("Camera");
    CameraShakeSimpleScript& shake = object.AddComponent<CameraShakeSimpleScript>();
};

// It moves off its place, never further than the amount, and ends where it was.
TEST_F(CameraShakeSimpleScriptTest, ShakesWithinItsAmountAndComesBackToRest) {
    shake.ShakeCaller(4.0f, 0.05f);
    EXPECT_TRUE(shake.checkIsRunning());
    float furthest = 0.0f;
    for (int frame = 0; frame < 600 && shake.checkIsRunning(); ++frame) {
        app.Tick(kFrame);
        const platform::Vector3 offset = object.transform().localPosition() - kRest;
        furthest = std::max({furthest, std::abs(offset.x), std::abs(offset.y)});
    }
    EXPECT_FALSE(shake.checkIsRunning());
    EXPECT_GT(furthest, 0.0f);
    EXPECT_LE(furthest, 4.0f);
    EXPECT_EQ(object.transform().localPosition(), kRest);
}

// The default shake does not start over one that runs; a shake switched off rests.
TEST_F(CameraShakeSimpleScriptTest, TheDefaultShakeLeavesARunningOneAlone) {
    shake.ShakeCaller(50.0f, 10.0f);
    app.Tick(kFrame);
    shake.ShakeCamera();
    Wait(0.5f);
    EXPECT_TRUE(shake.checkIsRunning());
    object.SetActive(false);
    EXPECT_FALSE(shake.checkIsRunning());
    EXPECT_EQ(object.transform().localPosition(), kRest);
}

}  // namespace
}  // namespace effects
