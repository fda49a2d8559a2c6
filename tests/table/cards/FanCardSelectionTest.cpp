/*
 * Plays a finger's path over the human's fan and checks which card stands raised, which card the
 * drag controller holds and which table events come out. Each Press or Lift turns a world point
 * into a screen position and ticks one frame, so the number and order of calls is the path itself.
 * The constructor builds the scene and lets the glide end, because the touch points are read from
 * the hitbox transforms. SetUp then proves that those points hit the intended hitboxes before a
 * test relies on them.
 */
#include "table/cards/FanCardSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "support/NamedCase.h"
#include "table/cards/TableCardsTest.h"

namespace {

using platform::Vector3;
using tablecards::kFrame;
using tablecards::Name;
using testsupport::PrintTo;

// The human's fan of 2C 5C 9C KD 3H with KD greyed, and three pass slots above it,
// touched through the pointer.
class FanCardSelectionTest : public tablecards::TableCardsTest {
protected:
    FanCardSelectionTest() {
        BuildHumanFan("2C 5C 9C KD 3H", "2C 5C 9C 3H");
        BuildSlots();
        Wait(TableTimings::T() + 2.0f * kFrame);
    }

    // The checks sit here because ASSERT macros return from the function, which a constructor does
    // not allow. A fatal failure here also keeps the test body from running.
    void SetUp() override {
        // The points the tests touch hit what they are named after.
        for (std::size_t i = 0; i < views.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(HitAt(OverCard(i)), &Hitbox(i).gameObject());
        }
        ASSERT_EQ(HitAt(BelowCard(4))->name(), "CancelArea");
    }

    static platform::GameObject* HitAt(Vector3 world) {
        const Vector3 screen = platform::CameraView::ForScreen().WorldToScreenPoint(world);
        platform::Graphic* hit =
            platform::EventSystem::Current().RaycastTopmost({screen.x, screen.y});
        return hit != nullptr ? &hit->gameObject() : nullptr;
    }

    // The cards of the fan (in order) that stand raised, as "2C 9C".
    std::string Raised() const {
        std::string raised;
        for (const UICard* card : fan->cards()) {
            if (card->IsPreselected())
                raised += (raised.empty() ? "" : " ") + Name(card);
        }
        return raised;
    }

    void Press(Vector3 world) { Pointer(world, true); }
    void Lift(Vector3 world) { Pointer(world, false); }

    // High above the fan, between the hand and the slots.
    static constexpr Vector3 kAboveTheFan{540.0f, 1000.0f, 0.0f};
    // Subscribed before the constructor's body builds the scene, and destroyed before the base
    // fixture clears the event handler, so it can still unsubscribe itself.
    tablecards::CardEvents events;
};

TEST_F(FanCardSelectionTest, SlidingFromCardToCardRaisesEachInTurnAndTheLiftConfirmsTheLast) {
    Press(OverCard(0));
    EXPECT_EQ(Raised(), "2C");
    Press(OverCard(1));
    EXPECT_EQ(Raised(), "5C");
    Press(OverCard(2));
    EXPECT_EQ(Raised(), "9C");
    Lift(OverCard(2));
    // The confirmation is given a few frames after the lift before the events are read.
    Wait(4.0f * kFrame);

    EXPECT_EQ(events.lines, std::vector<std::string>{"confirm 9C"});
    EXPECT_FALSE(drag->IsDragging());
}

TEST_F(FanCardSelectionTest, AGreyedCardIsNeitherRaisedNorConfirmed) {
    Press(OverCard(3));
    EXPECT_EQ(Raised(), "");
    Lift(OverCard(3));

    EXPECT_TRUE(events.lines.empty());
}

TEST_F(FanCardSelectionTest, LeavingTheCardsUpwardsDragsTheRaisedCardToTheNearestFreeSlot) {
    Press(OverCard(1));
    Press(kAboveTheFan);
    EXPECT_FALSE(drag->IsDragging()) << "a finger out of the cards for less than a frame";
    // The drag starts on the second frame outside the cards, hence the same point twice.
    Press(kAboveTheFan);
    ASSERT_EQ(drag->CardBeingDragged(), views[1]);
    EXPECT_EQ(Raised(), "5C");

    const Vector3 slot = slots[1]->transform().position();
    // The card gets twenty frames to reach the finger and may then still be half a unit off.
    for (int frame = 0; frame < 20; ++frame)
        Press(slot);
    tablecards::ExpectNear(views[1]->transform().position(), slot, 0.5f);
    Lift(slot);

    // Slot names count from 1, so slots[1] is "Slot 2". The drop is reported before the end of the
    // drag.
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"drag 5C", "drop 5C in Slot 2", "drag over"}));
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(Raised(), "");
}

struct WayBack {
    const char* name;
    // The card the finger goes to; below it when `belowCard`.
    std::size_t card;
    bool belowCard;
};

class FanCardSelectionWayBack : public FanCardSelectionTest,
                                public testing::WithParamInterface<WayBack> {};

TEST_P(FanCardSelectionWayBack, CancelsTheDragAndTheRestOfTheTouchRaisesNothing) {
    Press(OverCard(0));
    Press(kAboveTheFan);
    Press(kAboveTheFan);
    ASSERT_TRUE(drag->IsDragging());
    // The finger is still down, so this is a move within the same touch and not a new one.
    Press(GetParam().belowCard ? BelowCard(GetParam().card) : OverCard(GetParam().card));

    EXPECT_FALSE(drag->IsDragging());
    // "Hand" is the name of the deselection area's box, so a cancelled drag is reported as a drop
    // back into the hand.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"drag 2C", "drop 2C in Hand", "drag over"}));
    Press(OverCard(1));
    Press(OverCard(2));
    EXPECT_EQ(Raised(), "");
    Lift(OverCard(2));
    Wait(4.0f * kFrame);
    // Still the three lines of the cancelled drag: the lift over a card confirmed nothing.
    EXPECT_EQ(events.lines.size(), 3u);
    EXPECT_FALSE(input->cardSelection().isInUse());
}

INSTANTIATE_TEST_SUITE_P(Touches, FanCardSelectionWayBack,
                         testing::Values(WayBack{"IntoTheZoneBelowTheCards", 4, true},
                                         WayBack{"BackOntoTheCards", 2, false}),
                         [](const testing::TestParamInfo<WayBack>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FanCardSelectionTest, ADragCannotStartFromInsideTheHandZone) {
    Press(OverCard(0));
    // Ten units under the drag's lowest bound. Three frames here are more than the two that start
    // a drag from above the fan, so only the position can hold it back.
    const Vector3 offTheSide{60.0f, drag->dragAreaLowestBound() - 10.0f, 0.0f};
    Press(offTheSide);
    Press(offTheSide);
    Press(offTheSide);
    Lift(offTheSide);
    Wait(UICard::kRaiseSeconds);

    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(Raised(), "");
}

TEST_F(FanCardSelectionTest, AMouseHoveringOverTheFanLeavesADragFromASlotAlone) {
    UICard& placed = *Views("QS", slots[0]->gameObject()).front();
    placed.Interactable(true, false);
    slots[0]->AttachCard(placed);
    // Lift without an earlier Press is an unpressed pointer moving, which is how a hovering mouse
    // looks: first on a card, then off the fan upwards.
    Lift(OverCard(0));
    Lift(kAboveTheFan);
    Wait(4.0f * kFrame);
    EXPECT_EQ(Raised(), "");

    const Vector3 start = slots[0]->transform().position();
    Press(start);
    Press(start + Vector3{0.0f, 60.0f, 0.0f});
    // The pointer stays away from the start for several frames, so a fan that wrongly took part
    // would have time to add a line or replace the dragged card.
    for (int frame = 0; frame < 5; ++frame)
        Press(start + Vector3{0.0f, 80.0f, 0.0f});

    EXPECT_EQ(drag->CardBeingDragged(), &placed);
    EXPECT_EQ(events.lines, std::vector<std::string>{"drag QS"});
}

}  // namespace
