/*
 * Works on single card views without a fan: it calls a card's methods, lets frames pass and reads
 * back the flags, images and events. Raising and pulsing take time, so waits are set just short of
 * or just past their length to catch an effect that ends early or late. Hints and taps go through
 * the shared event handler, where a card's active state, its selectable flag and a drag in
 * progress decide whether anything happens.
 */
#include "table/cards/UICard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/TrickTurnInfo.h"
#include "platform/core/Log.h"
#include "services/GlobalSettings.h"
#include "table/cards/TableCardsTest.h"

namespace {

using platform::Color;
using platform::Vector3;
using tablecards::ExpectNear;

class UICardTest : public tablecards::TableCardsTest {
protected:
    platform::GameObject& deck = platform::CreateUiObject(canvasObject, "Deck");
    // Members are built in the order written: the views need deck, and the two references need the
    // filled vector.
    std::vector<UICard*> cards = Views("QS 2C", deck);
    UICard& queen = *cards[0];
    UICard& two = *cards[1];
};

TEST_F(UICardTest, InteractableSetsBothFlagsAndGreysOnlyADisabledCardWhenAsked) {
    const struct {
        const char* name;
        bool enable;
        bool changeColor;
        Color face;
    } cases[] = {
        {"disabled and greyed", false, true, UICard::kDisabledTint},
        {"disabled, colour kept", false, false, Color{}},
        {"enabled, greying asked", true, true, Color{}},
        {"enabled", true, false, Color{}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Starts from the opposite state, so the next call has something to change. For the
        // enabled rows the card is greyed first, which shows that enabling takes the tint off
        // again.
        queen.Interactable(!row.enable, true);
        queen.Interactable(row.enable, row.changeColor);
        EXPECT_EQ(queen.CanBeSelected, row.enable);
        EXPECT_EQ(queen.CanBeDragged, row.enable);
        EXPECT_EQ(queen.frontImage().color(), row.face);
    }
}

TEST_F(UICardTest, InteractableLogsTheCardAndTheFlagOnTheCardChannel) {
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    UICard::UI_CARD_INFO.enableDebug = true;
    platform::LogCapture log;
    queen.Interactable(true, false);
    GlobalSettings::ALLOW_DEBUG_LOGS = false;
    UICard::UI_CARD_INFO.enableDebug = false;

    EXPECT_EQ(log.AllTexts(),
              (std::vector<std::string>{"VANTOR :: UICard :: Set " + queen.card()->ToString() +
                                        " interactable: True"}));
}

TEST_F(UICardTest, ARaisedCardLiftsItsFaceAndLetsItsShadowFallAwayThenSettlesBack) {
    queen.Interactable(true, false);
    queen.SetPreselected(true);
    Wait(UICard::kRaiseSeconds + tablecards::kFrame);

    EXPECT_TRUE(queen.IsPreselected());
    // Face and shadow move in opposite directions, (-20, 25) against (5, -6), while the shadow
    // grows by a fifth and its alpha becomes 0.3.
    ExpectNear(queen.frontImage().transform().localPosition(), {-20.0f, 25.0f, 0.0f});
    ExpectNear(queen.shadowImage().transform().localPosition(), {5.0f, -6.0f, 0.0f});
    ExpectNear(queen.shadowImage().transform().localScale(), {1.2f, 1.2f, 1.0f});
    EXPECT_EQ(queen.shadowImage().color(), (Color{0.0f, 0.0f, 0.0f, 0.3f}));

    queen.SetPreselected(false);
    Wait(UICard::kRaiseSeconds + tablecards::kFrame);

    EXPECT_FALSE(queen.IsPreselected());
    ExpectNear(queen.frontImage().transform().localPosition(), Vector3::Zero());
    ExpectNear(queen.shadowImage().transform().localPosition(), Vector3::Zero());
    ExpectNear(queen.shadowImage().transform().localScale(), Vector3::One());
    EXPECT_EQ(queen.shadowImage().color(), UICard::kRestingShadow);
}

TEST_F(UICardTest, ACardThatCannotBeSelectedIsNeverRaised) {
    queen.Interactable(false, true);
    queen.SetPreselected(true);
    // Waits out a whole raise, so a raise that was merely late would show as well.
    Wait(UICard::kRaiseSeconds + tablecards::kFrame);

    EXPECT_FALSE(queen.IsPreselected());
    ExpectNear(queen.frontImage().transform().localPosition(), Vector3::Zero());
}

TEST_F(UICardTest, SelectSnapsTheFaceHomeEvenHalfwayUp) {
    queen.Interactable(true, false);
    queen.SetPreselected(true);
    Wait(UICard::kRaiseSeconds / 2.0f);
    // A tilt set by hand, to show that Select resets the rotation along with the position.
    queen.frontImage().transform().SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
    queen.Select();
    // A raise tween left running would lift the face again during this wait.
    Wait(UICard::kRaiseSeconds);

    ExpectNear(queen.frontImage().transform().localPosition(), Vector3::Zero());
    ExpectNear(queen.frontImage().transform().localEulerAngles(), Vector3::Zero());
}

TEST_F(UICardTest, TheHighlightIsOffWheneverTheCardComesBackAndOnForAHint) {
    queen.EnableCardImage(UICard::kHighlight, true);
    queen.gameObject().SetActive(false);
    queen.gameObject().SetActive(true);
    EXPECT_FALSE(queen.highlightImage().enabled());

    TrickTurnInfo hint;
    hint.SelectedCards = {two.card()};
    // The highlight is checked without a tick, so handlers must run within the dispatch.
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_HINT_CARDS_SELECTED, nullptr, &hint);
    EXPECT_TRUE(two.highlightImage().enabled());
    EXPECT_FALSE(queen.highlightImage().enabled());

    // An inactive card hears no hints.
    queen.gameObject().SetActive(false);
    // The hint names the queen itself, so only her being inactive can keep the highlight off.
    hint.SelectedCards = {queen.card()};
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_HINT_CARDS_SELECTED, nullptr, &hint);
    EXPECT_FALSE(queen.highlightImage().enabled());
}

TEST_F(UICardTest, TheTrickWinnerPulsesThreeTimesThenReportsOnceWithItsLead) {
    std::vector<int> reports;
    queen.AnimateHighlightTrickWinner([&](int lead) { reports.push_back(lead); }, 2);
    EXPECT_TRUE(queen.highlightImage().enabled());
    EXPECT_TRUE(reports.empty());

    // Three pulses of T each end at 3T. This stops two frames before that and the next wait goes
    // two frames past it, so the report must fall in between.
    Wait(3.0f * TableTimings::T() - 2.0f * tablecards::kFrame);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(queen.highlightImage().enabled());

    Wait(4.0f * tablecards::kFrame);
    EXPECT_EQ(reports, std::vector<int>{2});
    EXPECT_FALSE(queen.highlightImage().enabled());
    ExpectNear(queen.highlightImage().transform().localScale(), Vector3::One());
    // One more pulse length, in which a second report would show up.
    Wait(TableTimings::T());
    EXPECT_EQ(reports, std::vector<int>{2});
}

TEST_F(UICardTest, ALiftIsATapOnlyOnASelectableCardWithNoDragGoingOn) {
    tablecards::CardEvents events;
    // With no human fan in the scene the bound would stay at the largest float; lowering it keeps
    // it from blocking the drag below.
    drag->SetDragAreaLowestBound(-1.0f);
    queen.MouseUp();
    two.Interactable(true, false);
    queen.Interactable(true, false);
    queen.MouseUp();
    ASSERT_TRUE(drag->TryBeginDrag(two));
    // The third lift on the queen. The first came before she was selectable and this one comes
    // while the two is being dragged, so only the second counts as a tap.
    queen.MouseUp();

    EXPECT_EQ(events.lines, (std::vector<std::string>{"tap QS", "drag 2C"}));
}

}  // namespace
