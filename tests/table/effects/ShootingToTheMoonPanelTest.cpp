/*
 * Checks the moon show as a whole, then a single sparkle's life and the star's flight on their
 * own. Switching the panel on starts the sound and the animator, whose timed callbacks reach the
 * events object; from there the sparkles appear, the star flies, and at the end the panel hides
 * and reports through OnPanelHidden. Time passes only through Wait and Tick, so the expected
 * values leave room for a frame of overshoot.
 */
#include "table/effects/ShootingToTheMoonPanel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EffectsTest.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/NamedCase.h"
#include "table/effects/ShootingStar.h"
#include "table/effects/ShootingStarSpade.h"
#include "table/effects/ShootingTheMoonAnimator.h"

namespace effects {
namespace {

// The showing test looks at about 0.15 s and again near 0.55 s, so the end must stay well after
// the shower.
constexpr float kShowerAt = 0.1f;
constexpr float kEndAt = 0.5f;

struct HiddenCounter {
    int count = 0;
    void Count() { ++count; }
};

// Serves as the sparkle template: it is handed to the events object as a function that builds a
// sparkle under a given parent, with the image already wired to the spade.
platform::GameObject& Sparkle(platform::GameObject& parent) {
    platform::GameObject& object = platform::CreateUiObject(parent, "Sparkle");
    auto& spade = object.AddComponent<ShootingStarSpade>();
    spade.image = &object.AddComponent<platform::Image>();
    return object;
}

// The panel as the table builds it, with a short animation: the shower at 0.1 s and the
// end at 0.5 s.
class ShootingToTheMoonPanelTest : public EffectsTest {
protected:
    ShootingToTheMoonPanelTest() {
        platform::Random::InitState(11);
        // Kept off while it is put together, so the show starts only when a test switches the
        // finished panel on.
        panelObject.SetActive(false);
        platform::GameObject& root = platform::CreateUiObject(panelObject, "Root");
        spades = &platform::CreateUiObject(root, "Spades");
        platform::GameObject& starObject = platform::CreateUiObject(root, "Star");
        star = &starObject.AddComponent<ShootingStar>();
        star->images = {&starObject.AddComponent<platform::Image>()};
        auto& animator = root.AddComponent<platform::Animator>();
        events = &root.AddComponent<ShootingTheMoonAnimator>();
        events->SpadeTemplate = Sparkle;
        events->spadesParent = spades;
        events->shootingStar = star;
        animator.AddState("Idle");
        // The state's animation is a bare sequence that fires the two events by time; the second
        // one is what ends the show.
        animator.AddState("Shooting", [this] {
            return platform::Tweens::NewSequence()
                .InsertCallback(kShowerAt, [this] { events->TriggerShootingStars(); })
                .InsertCallback(kEndAt, [this] { events->OnAnimationEnd(); });
        });
        animator.AddTransition("Idle", ShootingToTheMoonPanel::kShootTrigger, "Shooting");
        panel = &panelObject.AddComponent<ShootingToTheMoonPanel>();
        panel->SetShootingMoonRoot(root);
        // The callback holds the address of hidden, a member of this same fixture, so the count
        // belongs to one test alone.
        panel->OnPanelHidden.Subscribe(
            MulticastCallback<>::Callback::Bind<&HiddenCounter::Count>(&hidden));
    }

    platform::GameObject& panelObject = platform::CreateUiObject(canvas, "Moon Panel");
    platform::GameObject* spades = nullptr;
    ShootingStar* star = nullptr;
    ShootingTheMoonAnimator* events = nullptr;
    ShootingToTheMoonPanel* panel = nullptr;
    HiddenCounter hidden;
};

// Every moon, the human's or a bot's, runs the whole show: the sound, the shower of ten
// sparkles round the moon with the star, and at the end nothing left but one report.
TEST_F(ShootingToTheMoonPanelTest, EachShowingRunsTheShowAndReportsItsEndOnce) {
    for (int moon = 1; moon <= 2; ++moon) {
        SCOPED_TRACE(moon);
        panelObject.SetActive(true);
        EXPECT_EQ(TimesPlayed(SoundNames::SHOOTING_THE_MOON), moon);
        Wait(kShowerAt + 0.05f);
        ASSERT_EQ(spades->transform().childCount(), events->numOfSpades);
        for (const ShootingStarSpade* spade : events->spades) {
            const platform::Vector3 at = spade->transform().localPosition();
            // Sparkles lie in a ring round their parent's origin, so the distance is the length of
            // the local position; the thousandth absorbs float rounding.
            const float distance = std::hypot(at.x, at.y);
            EXPECT_GE(distance, events->minRadius - 1e-3f);
            EXPECT_LE(distance, events->maxRadius + 1e-3f);
        }
        EXPECT_TRUE(star->isActive);
        // About 0.15 s have passed; 0.4 s more leads to about 0.55 s, just past the end.
        Wait(kEndAt - kShowerAt);
        EXPECT_FALSE(panelObject.activeSelf());
        EXPECT_EQ(hidden.count, moon);
        EXPECT_FALSE(star->isActive);
        EXPECT_FALSE(star->images.front()->enabled());
        EXPECT_TRUE(events->spades.empty());
        // The list is already empty, but the objects get one more frame to be destroyed before
        // their parent's children are counted.
        app.Tick(kFrame);
        EXPECT_EQ(spades->transform().childCount(), 0);
    }
}

// The round summary waits for the report: a panel torn down (with its scene, at the end
// of a match) sends none.
TEST_F(ShootingToTheMoonPanelTest, APanelTornDownReportsNothing) {
    panelObject.SetActive(true);
    // Stops near the shower, about 0.4 s short of the end, so no report can have been sent before
    // the panel is destroyed.
    Wait(kShowerAt);
    platform::Destroy(panelObject);
    app.Tick(kFrame);
    EXPECT_EQ(hidden.count, 0);
}

// One look at a sparkle, this many seconds after Begin. The alpha is compared only when shown is
// true.
struct SpadeMoment {
    const char* name;
    float seconds;
    bool shown;
    float alpha;
    ShootingStarSpade::State state;
};
using testsupport::PrintTo;

class ShootingStarSpadeTest : public EffectsTest,
                              public testing::WithParamInterface<SpadeMoment> {};

// A sparkle that waits 0.2 s and lives 0.5 s, growing from 0.1 to 0.2.
TEST_P(ShootingStarSpadeTest, WaitsThenFadesInAndOutAsItGrows) {
    const SpadeMoment& row = GetParam();
    platform::GameObject& object = platform::CreateUiObject(canvas, "Sparkle");
    auto& spade = object.AddComponent<ShootingStarSpade>();
    spade.image = &object.AddComponent<platform::Image>();
    spade.image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    spade.Begin(0.2f, 0.5f, 0.1f, 0.2f);
    Wait(row.seconds);
    EXPECT_EQ(spade.state, row.state);
    EXPECT_EQ(spade.image->enabled(), row.shown);
    if (row.shown) {
        // A frame of 1/60 s is about 0.067 of a 0.25 s fade, so a tolerance of 0.07 covers one
        // frame of overshoot.
        EXPECT_NEAR(spade.image->color().a, row.alpha, 0.07f);
        const float scale = object.transform().localScale().x;
        EXPECT_GT(scale, 0.1f - 1e-4f);
        EXPECT_LT(scale, 0.2f + 1e-4f);
    }
}

// With 0.2 s of waiting and 0.5 s of life the peak falls at 0.2 + 0.25 = 0.45 s. At 0.33 s the
// fade in is 0.13 / 0.25 = 0.52 done, at 0.58 s the fade out has 0.12 / 0.25 = 0.48 left, and life
// ends at 0.7 s, before the last row.
INSTANTIATE_TEST_SUITE_P(
    Life, ShootingStarSpadeTest,
    testing::Values(SpadeMoment{"Waiting", 0.1f, false, 0.0f, ShootingStarSpade::State::Waiting},
                    SpadeMoment{"FadingIn", 0.33f, true, 0.5f, ShootingStarSpade::State::Living},
                    SpadeMoment{"Brightest", 0.45f, true, 1.0f, ShootingStarSpade::State::Living},
                    SpadeMoment{"FadingOut", 0.58f, true, 0.5f, ShootingStarSpade::State::Living},
                    SpadeMoment{"Done", 0.8f, false, 0.0f, ShootingStarSpade::State::Done}),
    [](const testing::TestParamInfo<SpadeMoment>& info) { return info.param.name; });

using ShootingStarTest = EffectsTest;

// Shot from (800, 0) at 1000 units a second left and up, pulled down as it goes; it points
// along its way, and stops hidden where it is.
TEST_F(ShootingStarTest, FliesLeftOnAFallingArcPointingAlongItsWay) {
    platform::GameObject& object = platform::CreateUiObject(canvas, "Star");
    auto& star = object.AddComponent<ShootingStar>();
    star.images = {&object.AddComponent<platform::Image>()};
    star.Shoot();
    platform::RectTransform& area = platform::RectTransform::Of(object);
    EXPECT_EQ(area.anchoredPosition(), (platform::Vector2{800.0f, 0.0f}));
    Wait(0.5f);
    // The numbers fit 1000 units a second both left and up with a pull of 1000 a second squared:
    // after 0.5 s x is 800 - 500 = 300 and y is 500 - 125 = 375. One frame covers about 17 units,
    // which the tolerance of 20 allows for.
    EXPECT_NEAR(area.anchoredPosition().x, 300.0f, 20.0f);
    EXPECT_NEAR(area.anchoredPosition().y, 375.0f, 20.0f);
    // Still climbing: turned down from the horizontal by less than the first 45 degrees.
    EXPECT_LT(area.localEulerAngles().z, 0.0f);
    EXPECT_GT(area.localEulerAngles().z, -45.0f);
    // This makes 1.25 s in all; with the same numbers the top of the arc is at 1 s, so the star is
    // on its way down.
    Wait(0.75f);
    // Falling now.
    EXPECT_GT(area.localEulerAngles().z, 0.0f);
    star.Stop();
    // Read after Stop, so that any later movement shows up as a difference.
    const platform::Vector2 stopped = area.anchoredPosition();
    Wait(0.2f);
    EXPECT_EQ(area.anchoredPosition(), stopped);
    EXPECT_FALSE(star.images.front()->enabled());
}

}  // namespace
}  // namespace effects
