/*
 * Checks the human's seat by itself, with a hand of five cards and no bots or deal. The engine's
 * side is played by the tests: they pass a TrickTurnInfo with the playable cards to the seat, or
 * send the event that a choice was made, and then read how each card looks. The last tests add a
 * tutorial panel and follow the two of clubs' arrow, which needs both the panel and the flag in
 * the turn's info.
 */
#include "table/seats/UIHumanPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeatsTable.h"
#include "engine/events/TrickTurnInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "table/TableTimings.h"

namespace seats {
namespace {

class UIHumanPlayerTest : public SeatsTable {
protected:
    UIHumanPlayerTest() {
        BuildHuman();
        Seat(*human, Player("Human Player"), "2C 3C QS 5H 6H");
    }

    // "2C on, 3C grey, ..." for every view of the hand.
    std::string Looks() const {
        std::string looks;
        for (const UICard* view : human->GetCards()) {
            if (!looks.empty())
                looks += ", ";
            // A selectable card reads "on" whatever its tint. "off" means that it can't be
            // selected but isn't greyed either, a state none of the tests here expects.
            const bool grey = view->frontImage().color() == UICard::kDisabledTint;
            looks += Name(view) + (view->CanBeSelected ? " on" : grey ? " grey" : " off");
        }
        return looks;
    }

    void Dispatch(std::string_view event, std::string_view cards) {
        TrickTurnInfo info;
        info.SelectedCards = CardsOf(cards);
        EventSystemHandler::Instance().DispatchEvent(event, this, &info);
    }

    // The hand's own cards named in `notation`.
    CardList CardsOf(std::string_view notation) const {
        // Goes through the seat's views to get the very cards the hand holds, in the order of
        // `notation`. A card that isn't in the hand makes View throw. The cast is needed because
        // this method is const and Cards takes the store by non-const reference.
        CardList cards;
        for (const Card* card : Cards(const_cast<CardStore&>(store), notation))
            cards.push_back(View(*human, Notation({card})).card());
        return cards;
    }
};

TEST_F(UIHumanPlayerTest, TakesOnlyOneOrThreeCardsToChoose) {
    const struct {
        int asked;
        int kept;
    } steps[] = {{1, 1}, {2, 1}, {3, 3}, {0, 3}, {4, 3}, {-1, 3}, {1, 1}};
    // The steps share one seat, so a refused number keeps the last accepted one: 2 leaves 1, while
    // 0, 4 and -1 leave 3. The final 1 shows that the limit can also go down again.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.asked);
        human->SetMaxCardSelection(step.asked);
        EXPECT_EQ(human->MaxCardSelection(), step.kept);
    }
}

TEST_F(UIHumanPlayerTest, EnablesExactlyThePlayableCardsAndGreysThemAllOnceAChoiceIsMade) {
    EXPECT_EQ(Looks(), "2C grey, 3C grey, QS grey, 5H grey, 6H grey") << "dealt cards wait";
    human->SetSelectableCards([this] {
        TrickTurnInfo info;
        info.SelectedCards = CardsOf("3C 5H");
        return info;
    }());
    EXPECT_EQ(Looks(), "2C grey, 3C on, QS grey, 5H on, 6H grey");

    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    // A static of UIPlayer, shared by all seats, so it is switched off again right after the event
    // to keep it from reaching later tests.
    UIPlayer::UI_PLAYER_INFO.enableDebug = true;
    // Starts after the playable cards were set, so the only text expected is the one for the
    // choice.
    platform::LogCapture log;
    Dispatch(EventsIDs::ON_CARDS_SELECTION_COMPLETED, "5H");
    UIPlayer::UI_PLAYER_INFO.enableDebug = false;

    EXPECT_EQ(Looks(), "2C grey, 3C grey, QS grey, 5H grey, 6H grey");
    EXPECT_EQ(log.AllTexts(), std::vector<std::string>{"VANTOR :: UIPlayer :: Selection: " +
                                                       CardsOf("5H").front()->ToString()});
}

TEST_F(UIHumanPlayerTest, ScoreFlyoutsStartAtTheDiscardPileWhenTheSeatHasNoSource) {
    const platform::Vector3 pile = human->DiscardPile().transform().position();
    const platform::Vector3 source = human->ScoreFlyoutSource();
    EXPECT_FLOAT_EQ(source.x, pile.x);
    EXPECT_FLOAT_EQ(source.y, pile.y);
}

// The first trick's two of clubs: once the fan has settled, the arrow points at the two
// where it sits in the fan; the other tricks ask for nothing.
TEST_F(UIHumanPlayerTest, TheFirstTricksArrowPointsAtTheTwoOfClubsOnceTheFanHasSettled) {
    // With no arrow in the parts, AddTutorialPanel makes one named "Arrow" under the panel, which
    // is the one found below.
    InGameFtue::Parts parts;
    parts.tutorialMoment = TutorialMoments::FirstTimeTwoOfClubs;
    platform::GameObject& panel = AddTutorialPanel(parts);
    TrickTurnInfo info;
    info.SelectedCards = CardsOf("2C");
    info.ShowTwoClubsFtue = true;
    human->SetSelectableCards(info);
    EXPECT_FALSE(panel.activeSelf()) << "the fan still moves";
    Wait(2.0f * TableTimings::T());
    ASSERT_TRUE(panel.activeSelf());
    const platform::Transform& arrow = panel.transform().Find("Arrow")->gameObject().transform();
    // Only the x is compared: the arrow has to stand over the card's place along the fan.
    EXPECT_FLOAT_EQ(arrow.localPosition().x, View(*human, "2C").transform().localPosition().x);
    EXPECT_TRUE(userData->completedFTUI_FirstTwoOfClubs());
}

TEST_F(UIHumanPlayerTest, WithoutTheRecordsAskTheTwoOfClubsGetsNoArrow) {
    InGameFtue::Parts parts;
    parts.tutorialMoment = TutorialMoments::FirstTimeTwoOfClubs;
    platform::GameObject& panel = AddTutorialPanel(parts);
    TrickTurnInfo info;
    info.SelectedCards = CardsOf("2C");
    human->SetSelectableCards(info);
    // The same wait that brings the panel up in the test before, so its absence here comes from
    // the flag left unset and not from a fan still moving. The tutorial also stays unseen in the
    // user data.
    Wait(2.0f * TableTimings::T());
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(userData->completedFTUI_FirstTwoOfClubs());
}

}  // namespace
}  // namespace seats
