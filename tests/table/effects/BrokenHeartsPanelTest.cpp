#include "table/effects/BrokenHeartsPanel.h"

#include <gtest/gtest.h>

#include "EffectsTest.h"
#include "platform/anim/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"
#include "table/effects/BrokenHeartsAnimatorBehaviour.h"

namespace effects {
namespace {

constexpr float kAnimationSeconds = 0.5f;

// The panel as the table builds it: an animator resting in "Idle" whose broken-hearts
// state fades a picture for half a second, its state behaviour, then the panel.
class BrokenHeartsPanelTest : public EffectsTest {
protected:
    BrokenHeartsPanelTest() {
        panel.SetActive(false);
        auto& picture = platform::CreateUiObject(panel, "Heart").AddComponent<platform::Image>();
        auto& animator = panel.AddComponent<platform::Animator>();
        animator.AddState("Idle");
        animator.AddState(BrokenHeartsPanel::kAnimationState, [&picture] {
            return platform::UiTweens::Fade(picture, 0.0f, kAnimationSeconds);
        });
        animator.AddExitTransition(BrokenHeartsPanel::kAnimationState, "Idle");
        panel.AddComponent<BrokenHeartsAnimatorBehaviour>();
        panel.AddComponent<BrokenHeartsPanel>();
    }

    platform::GameObject& panel = platform::CreateUiObject(canvas, "Broken Hearts Panel");
};

// Hearts break once a hand: every time the panel comes up it sounds, plays its animation
// from the start and takes itself down when the animation is over.
TEST_F(BrokenHeartsPanelTest, EachShowingSoundsPlaysAndHidesItselfAtTheEnd) {
    for (int hand = 1; hand <= 2; ++hand) {
        SCOPED_TRACE(hand);
        panel.SetActive(true);
        EXPECT_EQ(TimesPlayed(SoundNames::HEART_SHATTERING), hand);
        EXPECT_EQ(panel.GetComponent<platform::Animator>()->currentState(),
                  BrokenHeartsPanel::kAnimationState);
        Wait(kAnimationSeconds - 0.1f);
        EXPECT_TRUE(panel.activeSelf());
        Wait(0.2f);
        EXPECT_FALSE(panel.activeSelf());
    }
}

// Taken down from outside half way, it comes up again for a whole run.
TEST_F(BrokenHeartsPanelTest, ShownAgainAfterBeingHiddenHalfWayItRunsInFull) {
    panel.SetActive(true);
    Wait(kAnimationSeconds / 2.0f);
    panel.SetActive(false);
    panel.SetActive(true);
    Wait(kAnimationSeconds - 0.1f);
    EXPECT_TRUE(panel.activeSelf());
    Wait(0.2f);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace effects
