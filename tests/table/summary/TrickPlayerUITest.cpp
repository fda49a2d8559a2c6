/*
 * Drives a seat's trick display through a fake clock and checks what the player would see: the
 * heart count stepping, the queen of spades bursting, and both flying to a medal. The fixture
 * builds the rules, a canvas and the display in that order, and its helpers advance the app frame
 * by frame. The counting cases send a value to AddHearts and compare the texts shown on later
 * frames. The other tests change the queen, the opponent style or the hand, then look up the child
 * objects by name and check their state.
 */
#include "table/seats/TrickPlayerUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObject.h"
#include "rules/RulesController.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"
#include "table/TableTimings.h"
#include "table/seats/TrickHeartAnimator.h"
#include "table/seats/TrickPlayerUIBuilder.h"

using platform::Vector3;

namespace {

// Exact in binary, so step times compare without rounding surprises.
constexpr float kFineFrame = 1.0f / 64.0f;
// Longer than two fine-frame steps by far: the count's 0.6 s runs out inside the third frame of
// this length, at 0.75 s.
constexpr float kCoarseFrame = 0.25f;

// A seat's display on a canvas, with the match's rules for the moon's points.
class TrickPlayerUITest : public testsupport::SceneTest {
protected:
    // Members are initialised before this body, so the first frame already finds the rules, the
    // canvas and the display in place.
    TrickPlayerUITest() { app.Tick(kFineFrame); }
    // The handler is a shared instance that outlives the fixture, so it is emptied before the next
    // test builds its own display.
    ~TrickPlayerUITest() override { EventSystemHandler::Instance().CleanAllEvents(); }

    // The counter's text after each of `frames` frames.
    std::vector<std::string> Shown(int frames, float frame) {
        // The text is read after the tick, so the text before the first frame is not in the list.
        // A rise from 0 therefore starts with "1", not "0".
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            app.Tick(frame);
            shown.push_back(Counter().text());
        }
        return shown;
    }
    // The same without repeats.
    std::vector<std::string> Changes(int frames, float frame) {
        // Only neighbouring repeats are dropped. Frames reading 1, 1, 2, 2 give {"1", "2"}, and a
        // counter that never moves still gives one entry, which is how the "changes nothing" rows
        // expect {"5"}.
        std::vector<std::string> changes;
        for (const std::string& text : Shown(frames, frame)) {
            if (changes.empty() || changes.back() != text)
                changes.push_back(text);
        }
        return changes;
    }
    // Counts to `value` and lets the count settle.
    void Settle(int value) {
        // The 64 fine frames make one second, past the count's 0.6 s, so later steps are not mixed
        // with this one.
        display.AddHearts(value, 0);
        Shown(64, kFineFrame);
    }
    // Rounds up to whole frames: Step(1.0f) runs 64 ticks, while Step(0.6f) needs 38.4 frames and
    // so runs 39. Checks around an end time leave a frame or two of slack for this.
    void Step(float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += kFineFrame)
            app.Tick(kFineFrame);
    }

    platform::Text& Counter() const {
        return *display.GetTrickHeartAnimator()
                    .gameObject()
                    .transform()
                    .Find("Counter")
                    ->gameObject()
                    .GetComponent<platform::Text>();
    }
    platform::GameObject& Queen() const {
        return display.transform().Find("QueenOfSpades")->gameObject();
    }
    // Null when the display has no child of that name, so the burst test asserts on it before
    // reading through it.
    platform::Image* QueenCopy() const {
        platform::Transform* copy = display.transform().Find("QueenOfSpadesCopy");
        return copy == nullptr ? nullptr : copy->gameObject().GetComponent<platform::Image>();
    }
    // Asked for afresh on each call, because SetGoldenOpponent and Reset change which heart is
    // current.
    const AnimatedHeart& Look() const { return display.GetTrickHeartAnimator().CurrentStyle(); }
    int MoonPoints() const {
        return rules.CurrentDeckConfiguration().PointsRequiredForShootTheMoon();
    }

    RulesController& rules = scene.CreateGameObject("Match").AddComponent<RulesController>();
    // The canvas component has to be on the root before the display is built beneath it, hence the
    // initialiser that runs at once. Members are initialised in declaration order, so this one
    // must stay above display.
    platform::GameObject& canvas = [this]() -> platform::GameObject& {
        platform::GameObject& object = platform::CreateUiRoot(scene, "Canvas");
        object.AddComponent<platform::Canvas>();
        return object;
    }();
    TrickPlayerUI& display = BuildTrickPlayerUI(platform::CreateUiObject(canvas, "TrickDisplay"));
};

struct CountCase {
    const char* name;
    int before;
    int value;
    // For the hand's shooting-the-moon counter: the deck's required points or not.
    bool moon;
    float frame;
    int frames;
    std::vector<std::string> changes;
    // Whether the heart starts its beat, which also says whether the value was accepted: when
    // false, the old count must stay.
    bool beats;
};
using testsupport::PrintTo;

class TrickPlayerUICountTest : public TrickPlayerUITest,
                               public testing::WithParamInterface<CountCase> {};

TEST_P(TrickPlayerUICountTest, StepsOneAFrameAtMostAndLandsOnTheCount) {
    const CountCase& c = GetParam();
    // A fresh display already stands at zero, so only rows with an earlier count need one settled
    // first.
    if (c.before > 0)
        Settle(c.before);
    // Outside a moon shot the second argument is the earlier count. In the row that sends 0 after
    // 5 it is 5, and the display keeps its 5.
    display.AddHearts(c.value, c.moon ? MoonPoints() : c.before);
    // Checked before any frame runs, since the beat would be over by the time Changes returns.
    EXPECT_EQ(platform::Tweens::IsTweening(*Look().heartToAnimate), c.beats);
    EXPECT_EQ(Changes(c.frames, c.frame), c.changes);
    EXPECT_EQ(display.HeartCount(), c.beats ? c.value : c.before);
}

// The coarse row traces as 0.25 s "1", 0.5 s "2", then 0.75 s is past 0.6 s and the text jumps to
// "5". The fourth frame repeats it and is dropped.
INSTANTIATE_TEST_SUITE_P(
    Counts, TrickPlayerUICountTest,
    testing::Values(
        CountCase{"ARiseStepsOneByOne", 0, 3, false, kFineFrame, 64, {"1", "2", "3"}, true},
        CountCase{"ARiseStepsOnFromTheShownCount", 2, 4, false, kFineFrame, 64, {"3", "4"}, true},
        // Two steps fit in the count's 0.6 s; the beat's end shows the count.
        CountCase{"CoarseFramesTakeOneStepEachThenLandOnTheCount",
                  0,
                  5,
                  false,
                  kCoarseFrame,
                  4,
                  {"1", "2", "5"},
                  true},
        CountCase{"AMoonShotCountsDownToZero",
                  5,
                  0,
                  true,
                  kFineFrame,
                  64,
                  {"4", "3", "2", "1", "0"},
                  true},
        CountCase{"ZeroWithoutTheMoonChangesNothing", 5, 0, false, kFineFrame, 64, {"5"}, false},
        CountCase{"TheShownCountAgainChangesNothing", 5, 5, false, kFineFrame, 64, {"5"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrickPlayerUITest, TheQueenBurstsOnlyWhenItFirstShows) {
    display.SetQueenOfSpades(true);
    ASSERT_NE(QueenCopy(), nullptr);
    EXPECT_TRUE(Queen().activeSelf());
    EXPECT_TRUE(QueenCopy()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(QueenCopy()->color().a, 1.0f);
    // The copy is at three times its size after one T() and hidden within a further third of it.
    // The two spare frames absorb the rounding to whole frames.
    Step(TableTimings::T());
    EXPECT_NEAR(QueenCopy()->transform().localScale().x, 3.0f, 1e-3f);
    Step(TableTimings::T() / 3.0f + 2.0f * kFineFrame);
    EXPECT_FALSE(QueenCopy()->gameObject().activeSelf()) << "the burst ends hidden";

    display.SetQueenOfSpades(true);
    EXPECT_FALSE(QueenCopy()->gameObject().activeSelf()) << "already showing: no burst";
    display.SetQueenOfSpades(false);
    EXPECT_FALSE(Queen().activeSelf());
    EXPECT_FALSE(QueenCopy()->gameObject().activeSelf());
}

TEST_F(TrickPlayerUITest, TheHeartAppearsWhenPassingEndsAndResetsWithTheHand) {
    EXPECT_FALSE(display.GetTrickHeartAnimator().gameObject().activeSelf());
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_CARD_PASS_TURN_END, this);
    EXPECT_TRUE(display.GetTrickHeartAnimator().gameObject().activeSelf());

    display.SetGoldenOpponent(true);
    const TrickHeartAnimator& animator = display.GetTrickHeartAnimator();
    // Compares addresses, so it proves the golden heart itself is in use and not one that merely
    // looks alike.
    EXPECT_EQ(&Look(), &animator.goldenHeart);
    EXPECT_TRUE(animator.goldenHeart.heartStill->gameObject().activeSelf());
    EXPECT_FALSE(animator.normalHeart.heartStill->gameObject().activeSelf());
    EXPECT_EQ(Counter().color(), animator.goldenHeart.FontColor());
    Settle(4);
    display.SetQueenOfSpades(true);

    // Golden style, a count of 4 and a showing queen are all set up first, so each check below
    // sees Reset undo something.
    display.Reset();
    EXPECT_FALSE(display.GetTrickHeartAnimator().gameObject().activeSelf());
    EXPECT_EQ(Counter().text(), "0");
    EXPECT_EQ(display.HeartCount(), 0);
    EXPECT_FALSE(Queen().activeSelf());
    EXPECT_FALSE(QueenCopy()->gameObject().activeSelf());
    EXPECT_EQ(&Look(), &animator.normalHeart);
    EXPECT_EQ(Counter().color(), animator.normalHeart.FontColor());
    // The next count starts from nothing.
    display.AddHearts(1, 0);
    EXPECT_EQ(Changes(64, kFineFrame), std::vector<std::string>{"1"});
}

TEST_F(TrickPlayerUITest, HeartAndQueenReachTheMedalOnceEachThenGoHome) {
    Settle(3);
    display.SetQueenOfSpades(true);
    Step(1.0f);
    const Vector3 medal{900.0f, 1500.0f, 0.0f};
    // Taken before the flight starts, to compare with where the heart ends up.
    const Vector3 heartHome = Look().heartToAnimate->transform().position();
    std::vector<int> updates;
    display.AnimateHeartToMedal(
        medal, [&](int total) { updates.push_back(total); }, 16);
    // No frame has run yet: the seat's counter is cleared at the call, not on landing.
    EXPECT_EQ(Counter().text(), "0");
    EXPECT_EQ(Look().counterToAnimate->text(), "3") << "the count flies with the heart";
    EXPECT_TRUE(Look().counterToAnimate->gameObject().activeSelf());
    EXPECT_TRUE(updates.empty());
    // Together with the next step this brackets the landing: nothing is reported two frames before
    // twice animDuration, and the total has arrived shortly after it.
    Step(2.0f * Look().animDuration - 2.0f * kFineFrame);
    EXPECT_TRUE(updates.empty()) << "still flying";
    Step(3.0f * kFineFrame);
    EXPECT_EQ(updates, std::vector<int>{16});
    EXPECT_EQ(Look().heartToAnimate->transform().position(), heartHome);
    EXPECT_FALSE(Look().counterToAnimate->gameObject().activeSelf());

    display.AnimateQueenToMedal(
        medal, [&](int total) { updates.push_back(total); }, 29);
    EXPECT_TRUE(QueenCopy()->gameObject().activeSelf());
    Step(0.6f + kFineFrame);
    // The extra second leaves time for a repeated callback, which would show as a third entry in
    // updates.
    Step(1.0f);
    EXPECT_EQ(updates, (std::vector<int>{16, 29}));
    EXPECT_EQ(QueenCopy()->transform().position(), Queen().transform().position());
}

TEST_F(TrickPlayerUITest, TheQueenFliesEvenWithoutAnEarlierBurst) {
    std::vector<int> updates;
    // SetQueenOfSpades is never called here, so the flight cannot lean on a copy left by a burst.
    // 0.6 s plus two frames rounds up to 41 ticks, enough for the one report.
    display.AnimateQueenToMedal(
        {0.0f, 0.0f, 0.0f}, [&](int total) { updates.push_back(total); }, 13);
    EXPECT_TRUE(updates.empty());
    Step(0.6f + 2.0f * kFineFrame);
    EXPECT_EQ(updates, std::vector<int>{13});
}

}  // namespace
