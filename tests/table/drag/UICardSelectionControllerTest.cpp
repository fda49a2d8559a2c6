/*
 * Checks the controller that remembers one preselected card until a confirmation, a swap or a drop
 * clears it. Each of these must also lower the card, and the first two announce themselves through
 * the recorded events.
 */
#include "table/drag/UICardSelectionController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/cards/TableCardsTest.h"

namespace {

using platform::Vector3;
using tablecards::ExpectNear;
using tablecards::kFrame;

class UICardSelectionControllerTest : public tablecards::TableCardsTest {
protected:
    UICardSelectionControllerTest() {
        BuildSlots();
        for (UICard* card : cards)
            card->Interactable(true, false);
        // The wait is only half the raise, so the tests begin while the card is still moving up.
        controller.PreSelectCard(two);
        Wait(UICard::kRaiseSeconds / 2.0f);
    }

    platform::GameObject& deck = platform::CreateUiObject(canvasObject, "Deck");
    std::vector<UICard*> cards = Views("2C 3C", deck);
    UICard& two = *cards[0];
    UICard& three = *cards[1];
    UICardSelectionController controller;
    // Already listening when the constructor preselects a card, so the expected lines also show
    // that preselecting alone announces nothing.
    tablecards::CardEvents events;
};

TEST_F(UICardSelectionControllerTest, ConfirmingACardLowersThePreselectedOneAndNamesTheArea) {
    ASSERT_TRUE(controller.IsPreSelectedCard(two));
    // Raised directly, without telling the controller. After the next wait `two` is fully up and
    // `three` half way, and confirming has to bring both back down.
    three.SetPreselected(true);
    Wait(UICard::kRaiseSeconds / 2.0f);
    controller.SelectCard(three, slots[1]);
    Wait(UICard::kRaiseSeconds);

    EXPECT_EQ(events.lines, std::vector<std::string>{"confirm 3C for Slot 2"});
    EXPECT_FALSE(controller.HasACardBeenPreselected());
    EXPECT_FALSE(two.IsPreselected());
    ExpectNear(two.frontImage().transform().localPosition(), Vector3::Zero());
    ExpectNear(three.frontImage().transform().localPosition(), Vector3::Zero());
}

TEST_F(UICardSelectionControllerTest, ASwapNamesTheOldPreselectionAndTheNewCard) {
    controller.SwapCard(three);

    EXPECT_EQ(events.lines, std::vector<std::string>{"swap 2C for 3C"});
    EXPECT_FALSE(controller.HasACardBeenPreselected());
    EXPECT_FALSE(two.IsPreselected());
}

TEST_F(UICardSelectionControllerTest, DroppingThePreselectionLowersIt) {
    controller.DropPreSelection();
    Wait(UICard::kRaiseSeconds + kFrame);

    EXPECT_FALSE(controller.IsPreSelectedCard(two));
    EXPECT_FALSE(two.IsPreselected());
    ExpectNear(two.frontImage().transform().localPosition(), Vector3::Zero());
    EXPECT_TRUE(events.lines.empty());
}

}  // namespace
