/*
 * Checks IphoneXNotch from two sides: its ratio test, called directly with screen sizes, and its
 * habit of removing its own object by the first tick.
 */
#include "services/screen/IphoneXNotch.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"

namespace {

struct RatioCase {
    std::string name;
    float width;
    float height;
    bool expectMask;
};
using testsupport::PrintTo;

class IphoneXNotchRatio : public testsupport::SceneTest,
                          public testing::WithParamInterface<RatioCase> {};

TEST_P(IphoneXNotchRatio, MaskShowsOnlyWithinTheTargetRatio) {
    // No tick is run here, because the component's object would be gone after it.
    const IphoneXNotch& notch = scene.CreateGameObject("notch").AddComponent<IphoneXNotch>();
    EXPECT_EQ(notch.MatchesScreenRatio(GetParam().width, GetParam().height), GetParam().expectMask);
}

// The target is 2436 / 1125, about 2.16533, accepted in either orientation. A ratio of 2.16633,
// only 0.001 more, is already outside, and a height of zero counts as no match.
INSTANTIATE_TEST_SUITE_P(
    Screens, IphoneXNotchRatio,
    testing::Values(RatioCase{"PortraitPhoneWithNotch", 1125.0f, 2436.0f, true},
                    RatioCase{"LandscapePhoneWithNotch", 2436.0f, 1125.0f, true},
                    RatioCase{"OrdinaryPhone", 1080.0f, 1920.0f, false},
                    RatioCase{"JustOutsideTheTolerance", 2.1663334f * 1000.0f, 1000.0f, false},
                    RatioCase{"ZeroHeight", 1080.0f, 0.0f, false}),
    [](const testing::TestParamInfo<RatioCase>& info) { return info.param.name; });

TEST(IphoneXNotch, RemovesItsOwnObjectWhenCreated) {
    platform::Application app;
    platform::Scene& scene = platform::SceneManager::CreateScene("Test");
    platform::GameObject& object = scene.CreateGameObject("notch");
    object.AddComponent<IphoneXNotch>();
    // Taken before the tick, since the plain reference must not be used once the object is
    // destroyed.
    const platform::ObjectRef<platform::GameObject> ref(object);
    app.Tick(0.02f);
    EXPECT_TRUE(ref.IsMissing());
}

}  // namespace
