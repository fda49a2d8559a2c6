// A portrait's faces: it blinks every 6 to 9 seconds for 0.4 s, and a happy or sad face
// shows alone for its time and then gives way to the idle face.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiObject.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"
#include "table/characters/BotCharacterAnimator.h"

namespace {

using testsupport::PrintTo;

class BotCharacterAnimatorTest : public testsupport::SceneTest {
protected:
    BotCharacterAnimatorTest() {
        platform::Random::InitState(7);
        platform::GameObject& portrait = platform::CreateUiRoot(scene, "Portrait");
        for (const char* part :
             {"Body", "HeadIdle", "HeadHappy", "HeadSad", "EyelidLeft", "EyelidRight", "Glasses"})
            images[part] =
                &platform::CreateUiObject(portrait, part).AddComponent<platform::Image>();
        animator = &portrait.AddComponent<BotCharacterAnimator>();
        app.Tick(0.0f);
    }

    // The parts shown, as a line: "Body HeadIdle Glasses".
    std::string Shown() const {
        std::string shown;
        for (const char* part :
             {"Body", "HeadIdle", "HeadHappy", "HeadSad", "EyelidLeft", "EyelidRight", "Glasses"}) {
            if (images.at(part)->enabled())
                shown += (shown.empty() ? "" : " ") + std::string(part);
        }
        return shown;
    }

    // Plays `seconds` in frames of 0.1 s.
    void Play(float seconds) {
        for (float played = 0.0f; played < seconds - 1e-4f; played += 0.1f)
            app.Tick(0.1f);
    }

    std::map<std::string, platform::Image*> images;
    BotCharacterAnimator* animator = nullptr;
};

constexpr const char* kOpenEyes = "Body HeadIdle Glasses";
constexpr const char* kShutEyes = "Body HeadIdle EyelidLeft EyelidRight Glasses";

TEST_F(BotCharacterAnimatorTest, BlinksForAMomentAfterEachIntervalOfSixToNineSeconds) {
    EXPECT_EQ(animator->expression(), CharacterExpression::Idle);
    EXPECT_EQ(Shown(), kOpenEyes);
    // A minute in 0.1 s frames: how long the eyes stay open, then shut, each time.
    std::vector<float> open;
    std::vector<float> shut;
    float since = 0.0f;
    std::string last = Shown();
    for (int frame = 0; frame < 600; ++frame) {
        app.Tick(0.1f);
        since += 0.1f;
        const std::string now = Shown();
        ASSERT_TRUE(now == kOpenEyes || now == kShutEyes) << now;
        EXPECT_EQ(animator->expression() == CharacterExpression::Blinking, now == kShutEyes);
        if (now != last) {
            (last == kOpenEyes ? open : shut).push_back(since);
            since = 0.0f;
            last = now;
        }
    }
    ASSERT_GE(shut.size(), 5u);
    for (const float seconds : open) {
        EXPECT_GE(seconds, 6.0f - 0.05f);
        EXPECT_LE(seconds, 9.0f + 0.15f);
    }
    for (const float seconds : shut) {
        EXPECT_GE(seconds, 0.4f - 0.05f);
        EXPECT_LE(seconds, 0.5f + 0.05f);
    }
}

struct FaceCase {
    const char* name;
    CharacterExpression expression;
    const char* shown;
};

class BotCharacterFaces : public BotCharacterAnimatorTest,
                          public testing::WithParamInterface<FaceCase> {};

TEST_P(BotCharacterFaces, ShowAloneForTheirTimeWithoutBlinkingThenTheIdleFaceReturns) {
    const FaceCase& row = GetParam();
    // Eyes shut at the moment the face comes: it opens them.
    animator->Blink(true);
    if (row.expression == CharacterExpression::Happy)
        animator->Happy(12.0f);
    else
        animator->Sad(12.0f);
    EXPECT_EQ(animator->expression(), row.expression);
    EXPECT_EQ(Shown(), row.shown);
    // Longer than any blink interval: no blink breaks in.
    Play(11.8f);
    EXPECT_EQ(animator->expression(), row.expression);
    EXPECT_EQ(Shown(), row.shown);
    Play(0.4f);
    EXPECT_EQ(animator->expression(), CharacterExpression::Idle);
    EXPECT_EQ(Shown(), kOpenEyes);
}

INSTANTIATE_TEST_SUITE_P(Faces, BotCharacterFaces,
                         testing::Values(FaceCase{"Happy", CharacterExpression::Happy,
                                                  "Body HeadHappy"},
                                         FaceCase{"Sad", CharacterExpression::Sad, "Body HeadSad"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
