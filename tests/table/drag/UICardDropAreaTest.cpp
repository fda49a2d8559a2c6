/*
 * Exercises the places a card can be dropped on: a plain area, the pass slots and the hand.
 * Hovering flies a card across the animation layer and makes it the area's child only on landing,
 * whereas attaching places it at once. The hand differs from the others in that it passes the card
 * on to the fan and stays free for more. The fixture lets the fan settle first, so the waits in
 * the tests measure only the movement they start themselves.
 */
#include "table/drag/UICardDropArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "table/cards/TableCardsTest.h"
#include "table/drag/UICardDeselectArea.h"
#include "table/drag/UICardSelectionArea.h"

namespace {

using platform::Vector3;
using tablecards::ExpectNear;
using tablecards::kFrame;

// The human's fan of 2C 5C, three pass slots and a card of the queen of spades lying
// elsewhere, turned and at full size.
class UICardDropAreaTest : public tablecards::TableCardsTest {
protected:
    // The queen is turned by 30 degrees so that the tests can see an area set it upright. The wait
    // covers the fan's own animation plus two frames.
    UICardDropAreaTest() {
        BuildHumanFan("2C 5C", "2C 5C");
        BuildSlots();
        queen.Interactable(true, true);
        queen.transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
        Wait(TableTimings::T() + 2.0f * kFrame);
    }

    // These members are initialised in this order before the constructor's body runs: the queen
    // needs the deck, and the plain area exists before the fan and the slots do.
    platform::GameObject& deck = Box("Deck", {150.0f, 1700.0f}, {100.0f, 140.0f});
    UICard& queen = *Views("QS", deck).front();
    UICardDropArea& plainArea =
        Box("Plain", {900.0f, 1100.0f}, {50.0f, 70.0f}).AddComponent<UICardDropArea>();
};

TEST_F(UICardDropAreaTest, AHoveredCardFliesAboveTheTableIntoTheAreaWhichIsBusyUntilItLands) {
    int sounds = 0;
    plainArea.HoverCard(queen, [&] { ++sounds; });

    // The callback runs when the flight starts, and the same count at the end shows that landing
    // does not run it again.
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(queen.transform().parent(), &TableAnimationLayer::Instance()->transform());
    EXPECT_TRUE(plainArea.IsOccupied());
    EXPECT_FALSE(plainArea.CanAttachCard());

    // Stops two frames short of the flight's end, when the area must still be busy. The four
    // frames after that carry the clock two frames past it.
    Wait(TableTimings::T() - 2.0f * kFrame);
    EXPECT_FALSE(plainArea.CanAttachCard());
    Wait(4.0f * kFrame);
    EXPECT_TRUE(plainArea.CanAttachCard());
    EXPECT_EQ(queen.transform().parent(), &plainArea.transform());
    ExpectNear(queen.transform().position(), plainArea.transform().position());
    // The area measures 50 by 70 and the card 100 by 140, so the card lands at half its size.
    ExpectNear(queen.transform().lossyScale(), {0.5f, 0.5f, 1.0f});
    EXPECT_NEAR(queen.transform().eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_FALSE(queen.IsPreselected());
    EXPECT_EQ(sounds, 1);
}

// Hovering does not replace a tween that is already moving the card. The card still changes to the
// animation layer, but it ends at the destination of its first flight and the area does not count
// as taken.
TEST_F(UICardDropAreaTest, ACardAlreadyInFlightKeepsItsFlightAndLeavesTheAreaFree) {
    const Vector3 destination{600.0f, 900.0f, 0.0f};
    platform::TransformTweens::Move(queen.transform(), destination, 1.0f);
    plainArea.HoverCard(queen, nullptr);

    EXPECT_TRUE(plainArea.CanAttachCard());
    Wait(1.0f + 2.0f * kFrame);
    EXPECT_EQ(queen.transform().parent(), &TableAnimationLayer::Instance()->transform());
    ExpectNear(queen.transform().position(), destination);
}

// There is no wait between attaching and the checks: position, rotation and the hidden back must
// be right immediately. Detaching returns the card and empties the area, and detaching from an
// empty area returns null.
TEST_F(UICardDropAreaTest, AttachingPutsTheCardInTheMiddleOfTheAreaUpright) {
    queen.EnableCardImage(UICard::kBack, true);
    plainArea.AttachCard(queen);

    EXPECT_TRUE(plainArea.Contains(queen));
    EXPECT_EQ(queen.transform().parent(), &plainArea.transform());
    ExpectNear(queen.transform().position(), plainArea.transform().position());
    EXPECT_NEAR(queen.transform().eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_FALSE(queen.backImage().enabled());
    EXPECT_EQ(plainArea.DetachCard(), &queen);
    EXPECT_FALSE(plainArea.IsOccupied());
    EXPECT_EQ(plainArea.DetachCard(), nullptr);
}

TEST_F(UICardDropAreaTest, ASlotTakesACardUngreyedAndLowered) {
    // Brings the card in raised and greyed out, the two states the slot has to undo.
    queen.SetPreselected(true);
    queen.CanBeSelected = false;
    queen.SetGreyOutWhenDisabled(true);
    slots[0]->AttachCard(queen);
    // Lowering is animated, so its full duration has to pass before the card is at rest.
    Wait(UICard::kRaiseSeconds + kFrame);

    EXPECT_TRUE(slots[0]->Contains(queen));
    EXPECT_EQ(queen.transform().parent(), &slots[0]->transform());
    ExpectNear(queen.transform().position(), slots[0]->transform().position());
    EXPECT_NEAR(queen.transform().eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(queen.frontImage().color(), platform::Color{});
    EXPECT_FALSE(queen.IsPreselected());
}

TEST_F(UICardDropAreaTest, TheFitScaleIsTheTighterOfTheTwoRatios) {
    const struct {
        platform::Vector2 area;
        float scale;
    } cases[] = {{{50.0f, 140.0f}, 0.5f}, {{200.0f, 70.0f}, 0.5f}, {{150.0f, 280.0f}, 1.5f}};
    // The card is 100 by 140. An area of 150 by 280 gives the ratios 1.5 and 2, and the smaller
    // one is used so that the card fits both ways.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.scale);
        plainArea.rectTransform().SetSizeDelta(row.area);
        EXPECT_FLOAT_EQ(plainArea.GetRectScale(queen.rectTransform()), row.scale);
    }
}

TEST_F(UICardDropAreaTest, OnlyActiveEnabledAreasAreListed) {
    // One slot is taken out through its object and another through the component alone; either is
    // enough to leave the list.
    slots[1]->gameObject().SetActive(false);
    slots[2]->SetEnabled(false);
    // The order is that in which the areas came to life: the plain area with the fixture's
    // members, then the hand, then the slots.
    const std::vector<UICardDropArea*> expected{&plainArea, handArea, slots[0]};

    EXPECT_EQ(UICardDropArea::ActiveAreas(), expected);
}

TEST_F(UICardDropAreaTest, TheHandContainsTheFansCardsAndTakesCardsBackIntoIt) {
    int sounds = 0;
    EXPECT_TRUE(handArea->Contains(*views[0]));
    EXPECT_FALSE(handArea->Contains(queen));
    // No wait is needed here, since the queen joins the fan within the call.
    handArea->HoverCard(queen, [&] { ++sounds; });

    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(handArea->Contains(queen));
    EXPECT_EQ(queen.transform().parent(), &fan->transform());
    EXPECT_FALSE(handArea->IsOccupied());
    EXPECT_TRUE(handArea->CanAttachCard());
    // The usable flag alone closes the hand to further cards, even though it is not occupied.
    handArea->SetCanBeUsedByPlayer(false);
    EXPECT_FALSE(handArea->CanAttachCard());
}

TEST_F(UICardDropAreaTest, ATapOnASlotIsAnnouncedAndAPlacedCardIsTappedToo) {
    // A slot needs an image for the pointer to hit; with an alpha of 0 it stays invisible.
    for (UICardSelectionArea* slot : slots)
        slot->gameObject().AddComponent<platform::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    tablecards::CardEvents events;
    const Vector3 first = slots[0]->transform().position();
    Pointer(first, true);
    Pointer(first, false);
    // With a card in the slot one tap gives two events, first the card's and then the slot's.
    slots[1]->AttachCard(queen);
    const Vector3 second = slots[1]->transform().position();
    Pointer(second, true);
    Pointer(second, false);

    EXPECT_EQ(events.lines, (std::vector<std::string>{"tap on Slot 1", "tap QS", "tap on Slot 2"}));
}

TEST_F(UICardDropAreaTest, ACardInASlotIsDraggedByItselfBackToTheHand) {
    slots[0]->AttachCard(queen);
    tablecards::CardEvents events;
    const Vector3 start = slots[0]->transform().position();
    Pointer(start, true);
    // The drag is measured from where it is recognised, 20 units down.
    for (float down = 20.0f; down <= 260.0f; down += 20.0f)
        Pointer(start - Vector3{0.0f, down, 0.0f}, true);
    // The finger has moved 260 units but the drag counts from 20, which leaves 240. That is far
    // enough for the card to leave the slot and go to the hand.
    ASSERT_EQ(drag->CardBeingDragged(), &queen);
    Pointer(start - Vector3{0.0f, 260.0f, 0.0f}, false);

    EXPECT_EQ(events.lines, (std::vector<std::string>{"drag QS", "drop QS in Hand", "drag over"}));
}

}  // namespace
