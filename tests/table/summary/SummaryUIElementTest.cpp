/*
 * Tests a single line of the summary without the panel's own sequence: the total it shows, its
 * arrival, the flash of a new total and the flight of medals between lines. The tests book a hand,
 * give the line its score tracking through SetInfo where it is needed, and start one animation by
 * hand. Steps end a frame or so before and after the expected moment, and a further wait shows
 * that a callback comes only once. Sounds and Heard's counters tell what happened in between.
 */
#include "table/summary/SummaryUIElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SummaryTable.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "table/summary/RoundSummaryPanelBuilder.h"

using platform::Vector3;

namespace {

// Counts the calls of a line's callback. Callback binds the object's address, so a Heard must stay
// where it is while the line can still call it.
struct Heard {
    int times = 0;
    void Hear() { ++times; }
    MulticastCallback<>::Callback Callback() {
        return MulticastCallback<>::Callback::Bind<&Heard::Hear>(this);
    }
};

constexpr platform::Vector2 kPositions[] = {{-300.0f, -400.0f}, {-300.0f, 0.0f}};

// Two summary lines, for the human and the left bot, on an open summary.
class SummaryUIElementTest : public SummaryTable {
protected:
    SummaryUIElementTest() { objects.panel.gameObject().SetActive(true); }

    SummaryUIElement& Line(std::size_t seat) const { return *objects.elements.at(seat); }
    float Alpha(std::size_t seat) const {
        return Line(seat).gameObject().GetComponent<platform::CanvasGroup>()->alpha();
    }
    Vector3 Home(std::size_t seat) const { return {kPositions[seat].x, kPositions[seat].y, 0.0f}; }

    RoundSummaryPanelObjects objects = BuildRoundSummaryPanel(canvas, kPositions, kMedals);
};

TEST_F(SummaryUIElementTest, ALineShowsTheHandsPointsAndKeepsItsMedalUntilTheRankSettles) {
    EndHand(0, {{"", 0}, {"QS 2H", 3}, {"3H", 2}, {"", 1}});
    Line(1).SetInfo(Tracking(1), 0);
    EXPECT_TRUE(Line(1).gameObject().activeSelf());
    EXPECT_EQ(Line(1).TotalText(), "0") << "nothing before the first hand's total";
    EXPECT_EQ(Line(1).MedalSprite(), "wood");
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
    const Vector3 raised = Line(1).transform().localPosition();
    EXPECT_FLOAT_EQ(raised.y, Home(1).y + 100.0f) << "one line's height above its place";

    EndHand(1, {{"", 0}, {"4H 5H", 3}, {"QS", 2}, {"", 1}});
    Line(1).SetInfo(Tracking(1), 1);
    EXPECT_EQ(Line(1).TotalText(), "2");
    EXPECT_EQ(Line(1).MedalSprite(), "wood");

    // The left seat rises from place 3 to place 0, yet SetInfo leaves the old medal on: the
    // picture changes in CompleteMedalSwap.
    EndHand(2, {{"QS", 3}, {"", 0}, {"", 2}, {"", 1}});
    Line(1).SetInfo(Tracking(1), 2);
    EXPECT_EQ(Line(1).MedalSprite(), "wood") << "the new medal comes with the swap";
    Line(1).CompleteMedalSwap();
    EXPECT_EQ(Line(1).MedalSprite(), "gold");
}

TEST_F(SummaryUIElementTest, ALineDropsIntoPlaceThenFadesInWithItsMedalSound) {
    EndHand(0, {{"", 0}, {"", 1}, {"", 2}, {"", 3}});
    Line(1).SetInfo(Tracking(1), 0);
    audio.ClearRequests();
    int arrivals = 0;
    Line(1).AnimateAppear(1, [&] { ++arrivals; });
    // The sound is due at about A() / 4, the arrival at about A() / 2 and full opacity A() / 12
    // later. Index 1 gives Medal Appear 2, as places count from 0.
    Step(A() / 4.0f - kFrame);
    EXPECT_TRUE(audio.PlayedGroups().empty());
    Step(2.0f * kFrame);
    EXPECT_EQ(audio.PlayedGroups(), std::vector<std::string>{"Medal Appear 2"});
    Step(A() / 4.0f - 3.0f * kFrame);
    EXPECT_EQ(arrivals, 0);
    Step(2.0f * kFrame);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Line(1).transform().localPosition(), Home(1));
    Step(A() / 12.0f + kFrame);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
    Step(A());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(SummaryUIElementTest, TheTotalFlashesToItsNewValueAndTellsOnce) {
    EndHand(0, {{"QS 2H 3H", 3}, {"", 0}, {"", 1}, {"", 2}});
    Line(0).SetInfo(Tracking(0), 0);
    Heard updated;
    Line(0).OnMedalTextUpdated.Subscribe(updated.Callback());
    audio.ClearRequests();
    // The value is passed in and need not match the hand's points; 1500 is large enough to show
    // the thousands separator. The new text and the callback are both due A() / 4 plus A() / 3
    // after the start.
    Line(0).UpdateAndAnimateMedalText(1500);
    Step(A() / 4.0f + A() / 3.0f - kFrame);
    EXPECT_EQ(updated.times, 0);
    EXPECT_EQ(Line(0).TotalText(), "0");
    Step(2.0f * kFrame);
    EXPECT_EQ(updated.times, 1);
    EXPECT_EQ(Line(0).TotalText(), "1,500");
    EXPECT_EQ(audio.PlayedGroups(), std::vector<std::string>{"Number Flash"});
    Step(A());
    EXPECT_EQ(updated.times, 1);
    const platform::Transform* copy = Line(0).transform().Find("HeartsGameTotalCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->gameObject().activeSelf());
}

TEST_F(SummaryUIElementTest, SwappedMedalsChangeLinesAndShowTheNewRanks) {
    EndHand(0, {{"", 0}, {"", 1}, {"", 2}, {"", 3}});
    for (std::size_t seat : {0u, 1u})
        Line(seat).SetInfo(Tracking(seat), 0);
    // The two change places, but SetInfo keeps the medals of the first hand, so gold is still on
    // the human's line when the flight starts.
    EndHand(1, {{"QS", 1}, {"", 0}, {"", 2}, {"", 3}});
    for (std::size_t seat : {0u, 1u})
        Line(seat).SetInfo(Tracking(seat), 1);
    // References and places are taken before the flight, because MedalTransform returns the other
    // medal once the swap is complete.
    platform::RectTransform& gold = Line(0).MedalTransform();
    platform::RectTransform& silver = Line(1).MedalTransform();
    const Vector3 goldPlace = gold.position();
    const Vector3 silverPlace = silver.position();
    Heard fromHuman;
    Heard fromLeft;
    Line(0).OnMedalSwaped.Subscribe(fromHuman.Callback());
    Line(1).OnMedalSwaped.Subscribe(fromLeft.Callback());
    audio.ClearRequests();

    Line(0).SendMedalTo(Line(1), 1);
    Line(1).SendMedalTo(Line(0), 2);
    EXPECT_EQ(audio.PlayedGroups(), (std::vector<std::string>{"Medal Swap 1", "Medal Swap 2"}));
    Step(0.6f - kFrame);
    EXPECT_EQ(fromHuman.times + fromLeft.times, 0);
    Step(2.0f * kFrame);
    EXPECT_EQ(fromHuman.times, 1);
    EXPECT_EQ(fromLeft.times, 1);
    // Completing comes after both medals have landed; it is the medal objects that change line and
    // parent, not just their pictures.
    for (std::size_t seat : {0u, 1u})
        Line(seat).CompleteMedalSwap();

    EXPECT_EQ(&Line(0).MedalTransform(), &silver);
    EXPECT_EQ(&Line(1).MedalTransform(), &gold);
    EXPECT_EQ(silver.parent(), &Line(0).transform());
    EXPECT_EQ(gold.parent(), &Line(1).transform());
    EXPECT_EQ(silver.position(), goldPlace);
    EXPECT_EQ(gold.position(), silverPlace);
    EXPECT_EQ(Line(0).MedalSprite(), "silver");
    EXPECT_EQ(Line(1).MedalSprite(), "gold");
}

TEST_F(SummaryUIElementTest, AMedalInFlightLandsAtOnceWhenFinished) {
    EndHand(0, {{"", 0}, {"", 1}, {"", 2}, {"", 3}});
    Heard swapped;
    Line(0).OnMedalSwaped.Subscribe(swapped.Callback());
    Line(0).SendMedalTo(Line(1), 1);
    // Cuts the 0.6 s flight short: the callback comes inside the call, and the second that follows
    // must not bring another.
    Line(0).FinishMedalFlight();
    EXPECT_EQ(swapped.times, 1);
    Line(1).CompleteMedalSwap();
    EXPECT_EQ(Line(1).MedalTransform().position(), Line(0).MedalTransform().position());
    Step(1.0f);
    EXPECT_EQ(swapped.times, 1);
}

}  // namespace
