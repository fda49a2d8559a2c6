/*
 * Checks the panel through which the human plays one card to a trick. Open builds it around the
 * human's own trick slot, with a second arrangement for three players, and shows it with a limit
 * of one card. The tests then confirm or drop cards and read the reports, the fan and the slot.
 */
#include "table/panels/TrickUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelsTable.h"
#include "table/seats/AlternativeLayout.h"

namespace panels {
namespace {

// The playing panel with its play slot, which is also the human's trick slot.
class TrickUITest : public PanelsTable {
protected:
    void Open(int players = 4) {
        Rules({{{"player_amount", std::to_string(players)}}});
        platform::GameObject& object = platform::CreateUiObject(canvasObject, "Play Panel");
        // The panel shares this slot with the human's seat, so a card the seat animates into it
        // also occupies the panel's slot.
        playSlot = &human->SelectedTrickCardContainer();
        playSlot->transform().SetParent(&object.transform());
        // The alternative arrangement holds a node with the play slot's name at another position.
        platform::GameObject& threePlayers = platform::CreateUiObject(canvasObject, "Three");
        platform::RectTransform::Of(
            platform::CreateUiObject(threePlayers, playSlot->gameObject().name()))
            .SetAnchoredPosition({0.0f, 321.0f});
        object.SetActive(false);
        layout = &object.AddComponent<AlternativeLayout>();
        layout->SetContainers(platform::RectTransform::Of(object),
                              platform::RectTransform::Of(threePlayers));
        panel = &object.AddComponent<TrickUI>();
        panel->SetParts({playSlot, layout, &Rules()});
        human->SetMaxCardSelection(1);
        panel->Show(*human);
    }

    TrickUI* panel = nullptr;
    UICardDropArea* playSlot = nullptr;
    AlternativeLayout* layout = nullptr;
};

TEST_F(TrickUITest, TheFirstConfirmedCardIsSentAtOnce) {
    Open();
    Confirm("9C");

    // No Settle before this check: the choice is reported during the confirmation itself, without
    // a button.
    EXPECT_EQ(reports.lines, std::vector<std::string>{"chose 9C"});
    EXPECT_FALSE(fan->Contains(ViewOf("9C")));
    EXPECT_EQ(InHand(), "2C 5C KD QS 3H");
}

TEST_F(TrickUITest, ACardDroppedOnThePlaySlotIsSentAndOneDroppedOnTheHandIsNot) {
    Open();
    Drop("QS", *handArea);
    Settle();
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_TRUE(fan->Contains(ViewOf("QS")));

    Drop("QS", *playSlot);
    EXPECT_EQ(reports.lines, std::vector<std::string>{"chose QS"});
    EXPECT_FALSE(fan->Contains(ViewOf("QS")));
}

TEST_F(TrickUITest, AHiddenPanelSendsNothing) {
    Open();
    panel->Hide();
    Confirm("9C");
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_TRUE(fan->Contains(ViewOf("9C")));
}

TEST_F(TrickUITest, OpeningFreesThePlaySlotOfTheLastTricksCard) {
    Open();
    Confirm("9C");
    // Sends the played card on to the trick slot, so that there is something for the next opening
    // to clear.
    human->AnimateCard(ViewOf("9C"));
    Settle();
    ASSERT_TRUE(playSlot->IsOccupied());
    panel->Hide();

    panel->Show(*human);
    EXPECT_FALSE(playSlot->IsOccupied());
}

TEST_F(TrickUITest, AThreePlayerMatchArrangesThePanelForThreeAndAFourPlayerMatchDoesNot) {
    for (int players : {3, 4}) {
        SCOPED_TRACE(players);
        // Clears the previous round's rules before Open sets them up for the next player count.
        rules = nullptr;
        Open(players);
        EXPECT_EQ(layout->alternativeLayoutApplied(), players == 3);
        panel->Hide();
    }
}

}  // namespace
}  // namespace panels
