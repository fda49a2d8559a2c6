/*
 * Plays the card-passing panel through the table's own events and compares its slots, the hand,
 * the chosen cards and the button with what is expected. The fixture builds the panel's parts,
 * hands them over and opens it for the human. Tests then confirm, tap or drop cards by name and
 * usually call Settle, since a card is chosen at once but reaches its slot only after a flight.
 * The later tests cover sending the cards, naming the receiver, dragging, and hiding and reopening
 * the panel.
 */
#include "table/panels/CardPassUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelsTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace panels {
namespace {

using TableTimings::T;

// The passing panel as the table scene makes it: three slots side by side above the
// hand, the button and its text, the cancel image over the hand.
class CardPassUITest : public PanelsTable {
protected:
    CardPassUITest() {
        platform::GameObject& object = platform::CreateUiObject(canvasObject, "Pass Panel");
        CardPassUI::Parts parts;
        for (int slot = 0; slot < 3; ++slot) {
            // The slots stand at x = 340, 540 and 740; being 150 wide, they have 50 units between
            // them.
            slots.push_back(&Box("Slot " + std::to_string(slot + 1),
                                 {340.0f + 200.0f * static_cast<float>(slot), 800.0f},
                                 {150.0f, 210.0f})
                                 .AddComponent<UICardSelectionArea>());
            slots.back()->transform().SetParent(&object.transform());
            parts.selectionAreas.push_back(slots.back());
        }
        platform::GameObject& buttonObject = platform::CreateUiObject(object, "Pass Button");
        buttonObject.AddComponent<platform::Image>();
        button = &buttonObject.AddComponent<platform::Button>();
        text = &platform::CreateUiObject(buttonObject, "Text").AddComponent<platform::Text>();
        cancel = &platform::CreateUiObject(object, "Cancel").AddComponent<platform::Image>();
        parts.passCardButton = button;
        parts.passCardButtonText = text;
        parts.cancelButton = cancel;
        // The object is switched off before the panel component is added, and Show is called only
        // after SetParts and the selection limit, so the panel opens with all it needs.
        object.SetActive(false);
        panel = &object.AddComponent<CardPassUI>();
        panel->SetParts(parts);
        human->SetMaxCardSelection(3);
        panel->Show(*human);
    }

    // "Slot 1: 2C, Slot 2: none, ..."
    std::string Slots() const {
        std::string text;
        for (const UICardSelectionArea* slot : slots) {
            text += (text.empty() ? "" : ", ") + slot->gameObject().name() + ": " +
                    Name(slot->uiCard());
            // A slot may already hold a card that isn't attached to it. The extra words then make
            // the string differ from the expected one, so each comparison checks the slot's record
            // and the card's place together.
            if (slot->uiCard() != nullptr &&
                slot->uiCard()->transform().parent() != &slot->transform())
                text += " (not in place)";
        }
        return text;
    }

    bool ButtonShown() const { return button->gameObject().activeSelf(); }

    CardPassUI* panel = nullptr;
    std::vector<UICardSelectionArea*> slots;
    platform::Button* button = nullptr;
    platform::Text* text = nullptr;
    platform::Image* cancel = nullptr;
};

TEST_F(CardPassUITest, TappedCardsFillTheFreeSlotsThenReplaceTheOldestPlaced) {
    struct Step {
        const char* tapped;
        const char* slots;
        const char* hand;
        const char* chosen;
        bool button;
    };
    // With the slots full, a new card takes the place of the one chosen longest ago, which goes
    // back to the hand. KD pushes out 2C in slot 1; 5C is then the oldest, so 3H pushes it out of
    // slot 2, not KD. The chosen list stays in choice order, so a new card goes to its end
    // whichever slot it lands in.
    const Step steps[] = {
        {"2C", "Slot 1: 2C, Slot 2: none, Slot 3: none", "5C 9C KD QS 3H", "2C", false},
        {"5C", "Slot 1: 2C, Slot 2: 5C, Slot 3: none", "9C KD QS 3H", "2C 5C", false},
        {"9C", "Slot 1: 2C, Slot 2: 5C, Slot 3: 9C", "KD QS 3H", "2C 5C 9C", true},
        {"KD", "Slot 1: KD, Slot 2: 5C, Slot 3: 9C", "2C QS 3H", "5C 9C KD", true},
        {"3H", "Slot 1: KD, Slot 2: 3H, Slot 3: 9C", "2C 5C QS", "9C KD 3H", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tapped);
        Confirm(step.tapped);
        Settle();
        EXPECT_EQ(Slots(), step.slots);
        EXPECT_EQ(InHand(), step.hand);
        EXPECT_EQ(Chosen(*panel), step.chosen);
        EXPECT_EQ(ButtonShown(), step.button);
    }
}

// Fast taps: each card is tapped while the ones before it still fly to their slots.
TEST_F(CardPassUITest, CardsTappedWhileOthersFlyEachLandInASlotOfTheirOwn) {
    Confirm("2C");
    Confirm("5C");
    Confirm("9C");
    // Read before any card has landed: the choice counts from the tap, not from the arrival.
    EXPECT_EQ(Chosen(*panel), "2C 5C 9C");
    Settle();
    EXPECT_EQ(Slots(), "Slot 1: 2C, Slot 2: 5C, Slot 3: 9C");
    EXPECT_EQ(InHand(), "KD QS 3H");
    EXPECT_TRUE(ButtonShown());
    // A fourth while the third has only just landed takes the oldest slot's place.
    Confirm("KD");
    // KD is still in flight here. It was chosen last, so 3H must replace 5C and leave KD its slot.
    Confirm("3H");
    Settle();
    EXPECT_EQ(Slots(), "Slot 1: KD, Slot 2: 3H, Slot 3: 9C");
    EXPECT_EQ(InHand(), "2C 5C QS");
    EXPECT_EQ(Chosen(*panel), "9C KD 3H");
}

TEST_F(CardPassUITest, ATapOnAPlacedCardReturnsItToTheHandAndFreesItsSlot) {
    for (const char* card : {"2C", "5C", "9C"})
        Confirm(card);
    Settle();
    // Drops the sounds made while the slots were filled, so only the return is left to compare.
    audio.ClearRequests();

    // Uses the tap event for a card in a slot, not the confirmation that the fan sends for a card
    // in the hand.
    Tap("2C");
    Settle();
    EXPECT_EQ(Slots(), "Slot 1: none, Slot 2: 5C, Slot 3: 9C");
    EXPECT_EQ(InHand(), "2C KD QS 3H");
    EXPECT_EQ(Chosen(*panel), "5C 9C");
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(audio.PlayedGroups(),
              std::vector<std::string>{std::string(SoundNames::SINGLE_CARD_RETURNS_TO_HAND)});

    Tap("QS");
    Settle();
    EXPECT_EQ(InHand(), "2C KD QS 3H") << "a card of the hand ignores taps";

    // 5C is now the oldest choice, but it stays: replacement starts only when no slot is free.
    Confirm("KD");
    Settle();
    EXPECT_EQ(Slots(), "Slot 1: KD, Slot 2: 5C, Slot 3: 9C") << "the free slot first";
}

TEST_F(CardPassUITest, ADropOnAnOccupiedSlotSendsItsCardBackToTheHand) {
    struct Case {
        const char* name;
        const char* dropped;
        std::size_t slot;
        const char* slots;
        const char* hand;
        const char* chosen;
    };
    // Each row starts with 2C in slot 1 and 5C in slot 2. Dropping 5C on slot 1 sends 2C to the
    // hand and empties slot 2, since the two cards aren't swapped. Moving 5C to free slot 3 leaves
    // the choice order at 2C 5C.
    const Case cases[] = {
        {"from the hand", "9C", 0, "Slot 1: 9C, Slot 2: 5C, Slot 3: none", "2C KD QS 3H", "5C 9C"},
        {"from another slot", "5C", 0, "Slot 1: 5C, Slot 2: none, Slot 3: none", "2C 9C KD QS 3H",
         "5C"},
        {"into a free slot", "5C", 2, "Slot 1: 2C, Slot 2: none, Slot 3: 5C", "9C KD QS 3H",
         "2C 5C"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Brings the table back to its start between rows: the panel closes, cards lying outside
        // the fan return to it, and the panel reopens empty. The parent check keeps a card already
        // in the fan from being added twice.
        panel->Hide();
        for (UICard* view : human->GetCards()) {
            if (view->transform().parent() != &fan->transform())
                fan->AddCard(*view);
        }
        panel->Show(*human);
        Confirm("2C");
        Confirm("5C");
        Settle();

        Drop(row.dropped, *slots[row.slot]);
        Settle();
        EXPECT_EQ(Slots(), row.slots);
        EXPECT_EQ(InHand(), row.hand);
        EXPECT_EQ(Chosen(*panel), row.chosen);
    }
}

TEST_F(CardPassUITest, TheButtonSendsTheThreeCardsInTheOrderTheyWereChosen) {
    for (const char* card : {"KD", "2C", "QS"})
        Confirm(card);
    Settle();
    // An arrow is lit beforehand so that sending the cards can be seen to put it out.
    bots[0]->SetArrowDisplay(true);
    audio.ClearRequests();

    button->onClick.Invoke();

    // KD comes first because it was tapped first, though the hand sorts 2C ahead of it.
    EXPECT_EQ(reports.lines, std::vector<std::string>{"chose KD 2C QS"});
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(audio.PlayedGroups(), std::vector<std::string>{std::string(SoundNames::PASS_BUTTON)});
    // Half a second plus two frames of margin, so the arrow is checked after its change has
    // finished.
    Wait(0.5f + 2.0f * kFrame);
    EXPECT_FALSE(arrows.at(bots[0])->gameObject().activeSelf());
}

TEST_F(CardPassUITest, TheButtonNamesTheReceivingBotAndOnlyItsArrowShows) {
    struct Case {
        const char* name;
        std::vector<seats::FacesSeat*> seats;
        std::size_t receiver;
        const char* text;
    };
    // The wording follows the receiver's position among the bots: first is left, last is right, in
    // between is front. The same second bot is therefore FRONT among three but RIGHT among two.
    const Case cases[] = {
        {"the first bot seat", {bots[0], bots[1], bots[2]}, 0, "PASS LEFT"},
        {"a middle seat", {bots[0], bots[1], bots[2]}, 1, "PASS FRONT"},
        {"the last bot seat", {bots[0], bots[1], bots[2]}, 2, "PASS RIGHT"},
        {"the last of three players", {bots[0], bots[1]}, 1, "PASS RIGHT"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The seat list is replaced and the controller told of it before the panel learns the
        // receiver, because the direction depends on how many bots are seated.
        bots.assign(row.seats.begin(), row.seats.end());
        TellController();
        panel->SetBotHumanGivesCardsTo(*row.seats[row.receiver]);
        Wait(0.5f + 2.0f * kFrame);
        EXPECT_EQ(text->text(), row.text);
        for (std::size_t seat = 0; seat < row.seats.size(); ++seat)
            EXPECT_EQ(arrows.at(row.seats[seat])->gameObject().activeSelf(), seat == row.receiver)
                << seat;
    }
}

TEST_F(CardPassUITest, TheCancelImageShowsWhileACardIsDragged) {
    CardSelectionInfo dragged;
    dragged.SelectedCard = &ViewOf("QS");
    Send(EventsIDs::ON_DRAG_UPDATED, dragged);
    EXPECT_EQ(dragged.SelectedCard->transform().parent(),
              &TableAnimationLayer::Instance()->transform())
        << "drawn above the panel";
    Wait(T() + 2.0f * kFrame);
    EXPECT_FLOAT_EQ(cancel->color().a, CardPassUI::kCancelAlphaWhileDragging);

    // A null info marks the end of the drag, and the image fades back to fully clear.
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_DRAG_UPDATED, this, nullptr);
    Wait(T() + 2.0f * kFrame);
    EXPECT_FLOAT_EQ(cancel->color().a, 0.0f);
}

TEST_F(CardPassUITest, AHiddenPanelIgnoresTheCardsAndShowsAgainEmpty) {
    for (const char* card : {"2C", "5C", "9C"})
        Confirm(card);
    Settle();
    panel->Hide();
    // The event is still sent while the panel is hidden, so the card staying in the fan shows that
    // the panel no longer acts on it.
    Confirm("KD");
    Settle();
    EXPECT_TRUE(fan->Contains(ViewOf("KD")));

    // All three slots were filled when the panel was hidden; showing it again clears the slots and
    // the choice.
    panel->Show(*human);
    EXPECT_EQ(Slots(), "Slot 1: none, Slot 2: none, Slot 3: none");
    EXPECT_EQ(Chosen(*panel), "");
    EXPECT_FALSE(ButtonShown());
}

}  // namespace
}  // namespace panels
