/*
 * Checks how a bot's values object takes in a request, orders the offered cards by danger and
 * turns marks or set cards into a selection. A typical test hands UpdateValues a card list, a
 * round description or null, and the passing flag, then acts through TurnDecision or SetDecision
 * and reads the outcome from SelectedCards. The offered list is read in place, so tests keep it in
 * a named variable that outlives the calls using it. Two tables of rows cover penalty order and
 * decisions; single tests cover request state, targets, discard piles and tracing.
 */
#include "ai/HeartsAIValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardNotation.h"
#include "engine/RoundDescription.h"
#include "rules/ScoringTable.h"
#include "support/NamedCase.h"

namespace {

using testsupport::PrintTo;

// A bot's values at a table of the human and three bots, the bot in seat 1.
class HeartsAIValuesTest : public testsupport::ScoringTable {
protected:
    HeartsAIValuesTest() {
        // The players have to be seated before their addresses go into the list and before seat 1
        // is handed to the values.
        SeatPlayers();
        players = {human.get(), &Bot(1), &Bot(2), &Bot(3)};
        values.SetPlayer(Bot(1));
    }

    // Builds the hand in place inside the optional. A second call destroys the first description,
    // so a pointer from an earlier call no longer stands for the hand it was taken from.
    RoundDescription& StartHand() {
        round.emplace(players, 0, Suit::Clubs, Rank::Two);
        return *round;
    }

    std::vector<BasePlayer*> players;
    std::optional<RoundDescription> round;
    HeartsAIValues values;
};

// --- Penalty order ---

struct PenaltyCase {
    const char* name;
    const char* cards;
    // No round description (a passing request), the queen of spades still out, or
    // already taken by someone.
    enum class Hand { Passing, QueenLive, QueenTaken } hand;
    const char* expected;
};

class HeartsAIValuesPenaltyOrder : public HeartsAIValuesTest,
                                   public ::testing::WithParamInterface<PenaltyCase> {};

TEST_P(HeartsAIValuesPenaltyOrder, RunsFromTheSafestToTheMostDangerousCard) {
    const PenaltyCase& row = GetParam();
    // Stays null for a passing row, so a null description and a true passing flag go together in
    // the request below.
    const RoundDescription* description = nullptr;
    if (row.hand != PenaltyCase::Hand::Passing)
        description = &StartHand();
    // Bot 3 takes the queen in a trick of this hand, which is what ends the special treatment of
    // the high spades.
    if (row.hand == PenaltyCase::Hand::QueenTaken)
        Win(Bot(3), "QS 4D");
    const CardList cards = Cards(store, row.cards);

    values.UpdateValues(cards, description, row.hand == PenaltyCase::Hand::Passing);

    EXPECT_EQ(Notation(values.AvaliableCardsSortedByPenalty()), row.expected);
    EXPECT_EQ(Notation(cards), row.cards) << "the caller's list is left as it was";
}

// The plain order runs clubs, diamonds, spades, hearts, with low ranks first. While passing, or
// while the queen is still out, KS, AS and QS are then moved to the end in that order: "2C KS QS
// 5S AS 3H" sorts to 2C 5S KS AS 3H without the queen, and ends as 2C 5S 3H KS AS QS. The king and
// ace move even when the queen is not in the list. Once she is taken, they stay between 5S and 3H.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeartsAIValuesPenaltyOrder,
    ::testing::Values(PenaltyCase{"QueenKingAceLastWhilePassing", "2C KS QS 5S AS 3H",
                                  PenaltyCase::Hand::Passing, "2C 5S 3H KS AS QS"},
                      PenaltyCase{"QueenKingAceLastWhileTheQueenIsLive", "3H AS 2C QS KS 5S",
                                  PenaltyCase::Hand::QueenLive, "2C 5S 3H KS AS QS"},
                      PenaltyCase{"KingAndAceLastWithoutTheQueen", "AS 3H KS 2D JS",
                                  PenaltyCase::Hand::QueenLive, "2D JS 3H KS AS"},
                      PenaltyCase{"AceAloneMovesToo", "AS 2H", PenaltyCase::Hand::Passing, "2H AS"},
                      PenaltyCase{"PlainOrderOnceTheQueenIsTaken", "3H AS 2C KS 5S",
                                  PenaltyCase::Hand::QueenTaken, "2C 5S KS AS 3H"},
                      PenaltyCase{"EmptyHand", "", PenaltyCase::Hand::QueenLive, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Requests ---

TEST_F(HeartsAIValuesTest, UpdateValuesKeepsTheCallersListAndTheTrickState) {
    RoundDescription& hand = StartHand();
    const CardList trick = Cards(store, "9D");
    hand.AddPlayedCard(trick[0], human.get());
    CardList choosable = Cards(store, "2D TD");

    values.UpdateValues(choosable, &hand, false);

    // Compares addresses, not contents: the values must refer to this very list.
    EXPECT_EQ(&values.AvaliableCards(), &choosable);
    EXPECT_EQ(values.RoundDescription(), &hand);
    ASSERT_TRUE(values.TurnDecision.has_value());
    EXPECT_FALSE(values.TurnDecision->IsPassingTurn());
    // The list is read through, not copied: a change by its owner shows.
    choosable.pop_back();
    EXPECT_EQ(Notation(values.AvaliableCards()), "2D");
}

TEST_F(HeartsAIValuesTest, EachRequestStartsAFreshTurnDecision) {
    const CardList first = Cards(store, "2C 3C 4C 5C");
    values.UpdateValues(first, nullptr, true);
    // Marks 5C, the one card that the default choice of the three lowest would leave out, so a
    // mark surviving into the next request would change its answer.
    values.TurnDecision->PassCard(first[3]);

    const CardList second = Cards(store, "2D 3D 4D 5D");
    values.UpdateValues(second, nullptr, true);
    values.CalculateDecision();

    EXPECT_EQ(values.RoundDescription(), nullptr);
    // With no marks left over, the three lowest new cards are chosen and 5D stays behind.
    EXPECT_EQ(Notation(values.SelectedCards()), "2D 3D 4D");
}

// The cursor moves only through GetNextPassingStrat. The first step reaches SaveHighSpades, the
// second runs past the end of the two-entry plan, and the requests in between, passing or trick,
// leave it where it is.
TEST_F(HeartsAIValuesTest, ThePassingCursorIsNeverRewoundByLaterRequests) {
    HeartAIStrategies authored;
    authored.PassingStrats = std::make_shared<const HeartAIStrategies::PassStrategyList>(
        HeartAIStrategies::PassStrategyList{PassStrategy::Pass2OfClubs,
                                            PassStrategy::SaveHighSpades});
    values.SetStrats(authored);
    const CardList hand = Cards(store, "2C 3C 4C");

    values.UpdateValues(hand, nullptr, true);
    values.Strategies().GetNextPassingStrat();
    values.UpdateValues(hand, nullptr, true);
    EXPECT_EQ(values.Strategies().CurrentPassStrat, PassStrategy::SaveHighSpades);
    values.Strategies().GetNextPassingStrat();
    values.UpdateValues(hand, &StartHand(), false);
    values.UpdateValues(hand, nullptr, true);

    EXPECT_TRUE(values.Strategies().RanOutOfPassStrategies());
    // Running out does not clear the current strategy; the last entry of the plan stays in place.
    EXPECT_EQ(values.Strategies().CurrentPassStrat, PassStrategy::SaveHighSpades);
    EXPECT_FALSE(authored.RanOutOfPassStrategies()) << "the authored record keeps its cursor";
}

// --- Decisions ---

struct DecisionCase {
    const char* name;
    bool isPassTurn;
    // Each step: "mark XX" marks a card to pass, "set XX YY" sets the decision,
    // "set none" sets a null card.
    std::vector<std::string> steps;
    const char* expected;
};

class HeartsAIValuesDecision : public HeartsAIValuesTest,
                               public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(HeartsAIValuesDecision, CalculateDecisionLeavesTheExpectedSelection) {
    const DecisionCase& row = GetParam();
    // In suit order this hand is already sorted, so the default passing choice is simply its first
    // three cards, 2C 9D QS.
    const CardList hand = Cards(store, "2C 9D QS 3H 7H");
    // The hand is started only for a trick row; a passing row gets a null description.
    values.UpdateValues(hand, row.isPassTurn ? nullptr : &StartHand(), row.isPassTurn);
    for (const std::string& step : row.steps) {
        // The verb ends at the first space and the rest is notation, so every step needs a space:
        // without one, the second substr would start beyond the end and throw.
        const std::string verb = step.substr(0, step.find(' '));
        const std::string notation = step.substr(verb.size() + 1);
        CardList named;
        // Cards makes new card objects, so each one is matched by value to the equal card of the
        // hand. Marks go by identity, and a freshly made card would be refused.
        for (const Card* wanted : Cards(store, notation == "none" ? "" : notation))
            for (const Card* card : hand)
                if (card->Compare(*wanted))
                    named.push_back(card);
        // A null card is tested for before the size, because "none" leaves the named list empty
        // and would otherwise reach the list form of SetDecision. The at call throws if a step
        // marks a card that is not in the hand.
        if (verb == "mark")
            values.TurnDecision->PassCard(named.at(0));
        else if (notation == "none")
            values.SetDecision(static_cast<const Card*>(nullptr));
        else if (named.size() == 1)
            values.SetDecision(named[0]);
        else
            values.SetDecision(named);
    }

    values.CalculateDecision();

    EXPECT_EQ(Notation(values.SelectedCards()), row.expected);
}

// On a passing turn the answer comes from the marks, topped up with the lowest unmarked cards: QS
// and 7H are marked, so 2C fills the third place. On a trick turn it is the other way round: the
// set card stands, marks alone select nothing, and a later set replaces an earlier one.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeartsAIValuesDecision,
    ::testing::Values(
        DecisionCase{"PassingTakesTheMarks", true, {"mark QS", "mark 7H"}, "QS 7H 2C"},
        DecisionCase{"PassingWithoutMarksTakesTheLowest", true, {}, "2C 9D QS"},
        DecisionCase{"PassingIgnoresASetDecision", true, {"set 3H 7H 9D"}, "2C 9D QS"},
        DecisionCase{"TrickKeepsTheSetCard", false, {"set 9D"}, "9D"},
        DecisionCase{"TrickKeepsTheLastSetCard", false, {"set 9D", "set 3H"}, "3H"},
        DecisionCase{"TrickIgnoresMarksWithoutASetCard", false, {"mark QS"}, ""},
        DecisionCase{"NullCardSelectsNothing", false, {"set 9D", "set none"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeartsAIValuesTest, SetDecisionClosesTheOpenGroup) {
    const CardList hand = Cards(store, "2C 9D");
    values.UpdateValues(hand, &StartHand(), false);
    // A trick turn needs one counted mark. The 9D mark made in the open group does not count yet,
    // so more cards are still needed until SetDecision closes it.
    values.TurnDecision->OpenShuffle();
    values.TurnDecision->PassCard(hand[1]);
    ASSERT_TRUE(values.TurnDecision->NeedMoreCards());

    values.SetDecision(hand[1]);

    EXPECT_FALSE(values.TurnDecision->NeedMoreCards());
}

TEST_F(HeartsAIValuesTest, SetDecisionWithItsOwnSelectionKeepsIt) {
    const CardList hand = Cards(store, "2C 9D");
    values.UpdateValues(hand, &StartHand(), false);
    values.SetDecision(hand);

    // The argument is the object's own selection. A setter that emptied its list before reading a
    // reference to it would end up with nothing.
    values.SetDecision(values.SelectedCards());

    EXPECT_EQ(Notation(values.SelectedCards()), "2C 9D");
}

TEST_F(HeartsAIValuesTest, DecisionsBeforeAnyRequestChangeNothingElse) {
    // No request has been made yet, so there is nothing to choose from and the selection stays
    // empty instead of failing.
    values.CalculateDecision();
    EXPECT_TRUE(values.SelectedCards().empty());
    const CardList hand = Cards(store, "5S");
    values.SetDecision(hand[0]);
    // The card set by hand survives the calculation, although it was never among the offered
    // cards.
    values.CalculateDecision();
    EXPECT_EQ(Notation(values.SelectedCards()), "5S");
    EXPECT_TRUE(values.AvaliableCards().empty());
}

// --- Players ---

TEST_F(HeartsAIValuesTest, KnowsItsPlayerAndWhetherTheTargetIsTheHuman) {
    EXPECT_EQ(values.PlayerName(), "Bot1");
    EXPECT_TRUE(values.IsMe(&Bot(1)));
    EXPECT_FALSE(values.IsMe(&Bot(2)));
    EXPECT_FALSE(values.IsMe(nullptr));

    // No target has been set at this point, and that counts as not human, just like the null
    // target at the end.
    EXPECT_FALSE(values.IsOpponentHuman());
    values.SetOpponent(&Bot(3));
    EXPECT_FALSE(values.IsOpponentHuman());
    values.SetOpponent(human.get());
    EXPECT_TRUE(values.IsOpponentHuman());
    values.SetOpponent(nullptr);
    EXPECT_FALSE(values.IsOpponentHuman());
}

TEST_F(HeartsAIValuesTest, DiscardPileIsTheBotsOwn) {
    Win(Bot(2), "AH");
    Win(Bot(1), "2H 3H");
    EXPECT_EQ(Notation(values.GetMyDiscardPile()), "2H 3H");

    // Without SetPlayer there is no bot to ask, and both getters answer with empty results.
    HeartsAIValues unseated;
    EXPECT_TRUE(unseated.GetMyDiscardPile().empty());
    EXPECT_EQ(unseated.PlayerName(), "");
}

TEST_F(HeartsAIValuesTest, TracingWritesNothing) {
    // The log switch is on, so the silence must come from the two methods themselves and not from
    // the setting.
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    capture.Clear();
    values.LogCards("Passing", Cards(store, "2C QS"));
    values.Log("Thinking");
    EXPECT_TRUE(capture.AllTexts().empty());
}

}  // namespace
