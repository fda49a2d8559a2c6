/*
 * Follows a card from the start of a drag to the drop: when a drag may start, how the card trails
 * the finger, and which area receives it. A drag begins with TryBeginDrag, advances with each
 * Pointer call and ends either through EndDrag or by itself when the finger sinks to the lower
 * bound. The target depends on where the card came from, how far the finger travelled and which
 * slots are free and usable. The outcome is read from the recorded events, in the order drag, drop
 * if there is one, drag over.
 */
#include "table/drag/UIDragController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "services/GlobalSettings.h"
#include "support/NamedCase.h"
#include "table/cards/TableCardsTest.h"

namespace {

using platform::Vector2;
using platform::Vector3;
using tablecards::ExpectNear;
using tablecards::kFrame;
using testsupport::PrintTo;

// The human's fan of 2C 5C 9C and three pass slots high above it. The pointer keeps
// clear of the fan, whose hitboxes would take part.
class UIDragControllerTest : public tablecards::TableCardsTest {
protected:
    UIDragControllerTest() {
        BuildHumanFan("2C 5C 9C", "2C 5C 9C");
        BuildSlots();
        Wait(TableTimings::T() + 2.0f * kFrame);
    }

    // Takes the card out of the fan into `slot`.
    void PutInSlot(UICard& card, UICardSelectionArea& slot) {
        // The card keeps its place in the world while it changes parent, then leaves the fan, so
        // the fan no longer holds it when the slot takes it.
        card.transform().SetParent(&slot.transform(), true);
        fan->RemoveCard(card);
        slot.AttachCard(card);
    }

    // Drags `card` from `start` to `end` over a few frames and lets go there. The
    // pointer only hovers, so the card's own pointer hooks stay out of it.
    void DragAndDrop(UICard& card, Vector3 start, Vector3 end) {
        // The pointer has to be in place before the drag is tried, because its height decides
        // whether the drag may start.
        Pointer(start, false);
        // A failed assertion leaves only this helper; the calling test goes on and fails at its
        // own checks as well.
        ASSERT_TRUE(drag->TryBeginDrag(card));
        for (int frame = 0; frame < 3; ++frame)
            Pointer(end, false);
        EXPECT_TRUE(drag->EndDrag(false));
    }

    static constexpr Vector3 kAboveTheFan{540.0f, 1100.0f, 0.0f};
    tablecards::CardEvents events;
};

TEST_F(UIDragControllerTest, ADragStartsOnlyAboveTheHandZoneForADraggableCardWhenNoneIsDragged) {
    // The bound itself still belongs to the hand zone: a touch has to be strictly above it, so the
    // table tries both the bound and one unit below.
    const float bound = drag->dragAreaLowestBound();
    const struct {
        const char* name;
        Vector3 touch;
        bool draggable;
        bool otherDragged;
    } refusals[] = {
        {"below the lowest bound", {60.0f, bound - 1.0f, 0.0f}, true, false},
        {"on the lowest bound", {60.0f, bound, 0.0f}, true, false},
        {"a card that cannot be dragged", kAboveTheFan, false, false},
        {"while another card is dragged", kAboveTheFan, true, true},
    };
    UICard& card = *views[0];
    UICard& other = *views[1];
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.name);
        Pointer(row.touch, false);
        card.Interactable(row.draggable, false);
        if (row.otherDragged) {
            ASSERT_TRUE(drag->TryBeginDrag(other));
        }
        // Forgets the drag of the other card, so that whatever is recorded next comes from the
        // refused attempt.
        events.lines.clear();

        EXPECT_FALSE(drag->TryBeginDrag(card));
        EXPECT_TRUE(events.lines.empty());
        EXPECT_FALSE(card.IsPreselected());
        EXPECT_NE(drag->CardBeingDragged(), &card);
        // Ends the other card's drag in the last row, so that the drag tried after the loop finds
        // none running. In the other rows there is nothing to end.
        drag->EndDrag(true);
    }
    // The same card now starts a drag, which shows that the refusals came from the conditions in
    // the table and not from the card.
    card.Interactable(true, false);
    Pointer(kAboveTheFan, false);
    events.lines.clear();
    EXPECT_TRUE(drag->TryBeginDrag(card));
    EXPECT_EQ(events.lines, std::vector<std::string>{"drag 2C"});
    EXPECT_TRUE(card.IsPreselected());
}

TEST_F(UIDragControllerTest, TheCardCoversHalfTheWayToTheFingerEachFrameAndStraightens) {
    UICard& card = *views[0];
    card.transform().SetLocalEulerAngles({0.0f, 0.0f, 20.0f});
    Pointer(kAboveTheFan, true);
    ASSERT_TRUE(drag->TryBeginDrag(card));
    // Read once the drag has begun and before the next frame moves the card, as the fractions
    // below are measured from here.
    const Vector3 start = card.transform().position();
    const Vector3 finger{700.0f, 1200.0f, 0.0f};

    // Each frame covers half of what is left: after one frame the card is at 0.5 of the way, after
    // two at 0.5 + 0.25 = 0.75. The tilt shrinks at the same rate, from 20 degrees to 10 and then
    // 5.
    Pointer(finger, true);
    ExpectNear(card.transform().position(), start + (finger - start) * 0.5f);
    EXPECT_NEAR(card.transform().localEulerAngles().z, 10.0f, 1e-3f);
    Pointer(finger, true);
    ExpectNear(card.transform().position(), start + (finger - start) * 0.75f);
    EXPECT_NEAR(card.transform().localEulerAngles().z, 5.0f, 1e-3f);
    // While carried the card lets the pointer through to what lies under it.
    EXPECT_FALSE(card.canvasGroup().blocksRaycasts());
    // Ending the drag must restore the blocking, or the card could no longer be touched.
    drag->EndDrag(false);
    EXPECT_TRUE(card.canvasGroup().blocksRaycasts());
}

TEST_F(UIDragControllerTest, AFingerSinkingToTheLowerBoundSendsTheCardBackToTheHand) {
    Pointer(kAboveTheFan, true);
    ASSERT_TRUE(drag->TryBeginDrag(*views[1]));
    // One unit above the bound the drag goes on; on the bound it ends without any call to EndDrag.
    // The x of 60 keeps the finger clear of the fan.
    Pointer({60.0f, drag->dragAreaLowestBound() + 1.0f, 0.0f}, true);
    EXPECT_TRUE(drag->IsDragging());
    Pointer({60.0f, drag->dragAreaLowestBound(), 0.0f}, true);

    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(events.lines, (std::vector<std::string>{"drag 5C", "drop 5C in Hand", "drag over"}));
    EXPECT_FALSE(views[1]->IsPreselected());
    // The drag has already ended by itself, so there is nothing left to end and the call returns
    // false.
    EXPECT_FALSE(drag->EndDrag(false));
}

// Where the card lies before the drag: in the fan, in the first slot, or under an object that is
// no drop area.
enum class From { Hand, Slot, Nowhere };

struct DropCase {
    const char* name;
    From from;
    // Slots already holding a card.
    std::vector<int> occupied;
    // Applied to all three slots alike, whether they hold a card or not.
    bool slotsUsable;
    // The height of the start matters: a hand card let go below it stays in the hand, and a slot
    // card is judged by how far it was pulled down. From 1400 to 1200 is 2 world units and the
    // card stays; down to 1170 is 2.3 and it returns to the hand.
    Vector3 start;
    Vector3 end;
    // The drop announced, or none: the card snaps back.
    const char* drop;
};

class UIDragControllerDrop : public UIDragControllerTest,
                             public testing::WithParamInterface<DropCase> {};

// The nearest slot is measured from the finger. At x = 560 Slot 2 is 20 away, but when it is taken
// Slot 3 at 180 wins over Slot 1 at 220. With all three taken a free slot is no longer asked for,
// and Slot 2 is chosen again.
TEST_P(UIDragControllerDrop, ChoosesTheAreaWhereTheFingerLifts) {
    const DropCase& row = GetParam();
    UICard& card = *views[0];
    platform::GameObject& elsewhere = Box("Elsewhere", {900.0f, 1700.0f}, {100.0f, 140.0f});
    if (row.from == From::Slot)
        PutInSlot(card, *slots[0]);
    if (row.from == From::Nowhere) {
        card.transform().SetParent(&elsewhere.transform(), false);
        fan->RemoveCard(card);
        // An offset and a tilt that are not zero, so that snapping back to them can be told from a
        // plain reset.
        card.rectTransform().SetAnchoredPosition({10.0f, 20.0f});
        card.transform().SetLocalEulerAngles({0.0f, 0.0f, 15.0f});
    }
    // The slots are filled with views made for the purpose, which leaves the fan's other cards
    // alone. This comes before the usable flag is set, so the flag cannot affect the setup.
    for (int index : row.occupied)
        slots[static_cast<std::size_t>(index)]->AttachCard(*Views("AS", elsewhere).front());
    for (UICardSelectionArea* slot : slots)
        slot->SetCanBeUsedByPlayer(row.slotsUsable);
    // Only what the drag itself announces is compared.
    events.lines.clear();

    DragAndDrop(card, row.start, row.end);

    std::vector<std::string> expected{"drag 2C"};
    if (row.drop != nullptr)
        expected.push_back(row.drop);
    expected.push_back("drag over");
    EXPECT_EQ(events.lines, expected);
    if (row.from == From::Nowhere) {
        EXPECT_EQ(card.rectTransform().anchoredPosition(), (Vector2{10.0f, 20.0f}));
        EXPECT_NEAR(card.transform().localEulerAngles().z, 15.0f, 1e-3f);
    }
}

// The slots stand at x = 340, 540 and 740, y = 1400; a world unit is 100 canvas units.
INSTANTIATE_TEST_SUITE_P(Drops, UIDragControllerDrop,
                         testing::Values(DropCase{"HandCardOverATakenSlotGoesToTheNearestFreeSlot",
                                                  From::Hand,
                                                  {1},
                                                  true,
                                                  {540.0f, 1100.0f, 0.0f},
                                                  {560.0f, 1400.0f, 0.0f},
                                                  "drop 2C in Slot 3"},
                                         DropCase{"HandCardWithEverySlotTakenGoesToTheNearestSlot",
                                                  From::Hand,
                                                  {0, 1, 2},
                                                  true,
                                                  {540.0f, 1100.0f, 0.0f},
                                                  {560.0f, 1400.0f, 0.0f},
                                                  "drop 2C in Slot 2"},
                                         DropCase{"HandCardLetGoLowerThanItStartedStaysInTheHand",
                                                  From::Hand,
                                                  {},
                                                  true,
                                                  {540.0f, 1100.0f, 0.0f},
                                                  {340.0f, 1090.0f, 0.0f},
                                                  "drop 2C in Hand"},
                                         DropCase{"HandCardWithNoSlotToTakeItStaysInTheHand",
                                                  From::Hand,
                                                  {},
                                                  false,
                                                  {540.0f, 1100.0f, 0.0f},
                                                  {340.0f, 1400.0f, 0.0f},
                                                  "drop 2C in Hand"},
                                         DropCase{"SlotCardTwoUnitsDownStaysInItsSlot",
                                                  From::Slot,
                                                  {},
                                                  true,
                                                  {340.0f, 1400.0f, 0.0f},
                                                  {340.0f, 1200.0f, 0.0f},
                                                  "drop 2C in Slot 1"},
                                         DropCase{"SlotCardTwoPointThreeUnitsDownReturnsToTheHand",
                                                  From::Slot,
                                                  {},
                                                  true,
                                                  {340.0f, 1400.0f, 0.0f},
                                                  {340.0f, 1170.0f, 0.0f},
                                                  "drop 2C in Hand"},
                                         DropCase{"CardInNoAreaLetGoAnywhereSnapsBack",
                                                  From::Nowhere,
                                                  {},
                                                  true,
                                                  {540.0f, 1100.0f, 0.0f},
                                                  {560.0f, 1400.0f, 0.0f},
                                                  nullptr}),
                         [](const testing::TestParamInfo<DropCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(UIDragControllerTest, TheDropDecisionSaysWhyACardStaysInTheHand) {
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    // Both switches are static and outlive the test, so they are turned off again once the two
    // drags are done.
    UIDragController::DRAG_INFO.enableDebug = true;
    platform::LogCapture log;
    // The finger ends 10 units lower than it started, which reads as taking the card back.
    DragAndDrop(*views[0], kAboveTheFan, kAboveTheFan - Vector3{0.0f, 10.0f, 0.0f});
    for (UICardSelectionArea* slot : slots)
        slot->SetCanBeUsedByPlayer(false);
    // Now the finger ends 10 units higher, so the direction is right, but no slot may be used. The
    // card stays in the hand again, this time with the other message.
    DragAndDrop(*views[1], kAboveTheFan, kAboveTheFan + Vector3{0.0f, 10.0f, 0.0f});
    GlobalSettings::ALLOW_DEBUG_LOGS = false;
    UIDragController::DRAG_INFO.enableDebug = false;

    EXPECT_EQ(log.AllTexts(), (std::vector<std::string>{
                                  "VANTOR :: UIDragController :: Deselect",
                                  "VANTOR :: UIDragController :: Moved in a non-valid direction"}));
}

}  // namespace
