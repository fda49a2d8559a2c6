/*
 * Plays tricks through TrickTurn with scripted players and a scripted table, and checks how a
 * trick is won, announced, logged and completed. The parameterised cases cover the choice of
 * winner alone; the other tests drive a live turn. Start asks the leader for a card, and LandCards
 * reports arrived cards so that the turn can ask the next player. After the last landing two
 * answers must follow in order: FinishWinnerHighlight moves the cards to the winner's pile, then
 * FinishDiscardPile ends the turn. Hands and the round description outlive a turn, so a second
 * trick continues from what the first one left.
 */
#include "engine/TrickTurn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TurnTest.h"
#include "platform/haptics/HapticsPackage.h"
#include "platform/haptics/NullHapticsBackend.h"
#include "services/HapticsManager.h"
#include "support/NamedCase.h"

namespace {

using testsupport::PrintTo;

struct WinnerCase {
    const char* name;
    // In playing order, the leader first.
    const char* trick;
    // Counted from 0 at the leader, so it is a place in `trick` and not a seat number.
    int winner;
};

class TrickTurnWinner : public testing::TestWithParam<WinnerCase> {};

TEST_P(TrickTurnWinner, HighestCardOfTheLedSuitWins) {
    CardStore store;
    EXPECT_EQ(TrickTurn::TrickWinnerPosition(Cards(store, GetParam().trick)), GetParam().winner);
}

INSTANTIATE_TEST_SUITE_P(
    Tricks, TrickTurnWinner,
    testing::Values(WinnerCase{"LeaderOfATwoNobodyFollowsKeepsTheTrick", "2C AD AS AH", 0},
                    WinnerCase{"HighestOfTheLedSuitWins", "5D AD 9D KD", 1},
                    WinnerCase{"LastPlayerCanWin", "3S 2S 4S 5S", 3},
                    WinnerCase{"OffSuitAceNeverWins", "3S 2S AH 4S", 3},
                    WinnerCase{"QueenOfSpadesDiscardedLoses", "2D QS 3D 4C", 2},
                    WinnerCase{"HeartsLed", "TH 2C QH JH", 2},
                    WinnerCase{"ThreePlayers", "7C 8C 6C", 1}),
    [](const testing::TestParamInfo<WinnerCase>& info) { return info.param.name; });

// Four players in a later trick of the hand, Bot1 leading: 4D, KD, Bot3 discards a
// heart, 9D. Bot2 wins at position 1.
class TrickTurnTest : public TurnTest {
protected:
    // The round description must exist before the turn, which is built on it. Bot1 and Bot2 have
    // no scripted card and play the first legal one: Bot1 leads 4D, and Bot2 must follow with KD.
    // Bot3 holds no diamond, so its script picks the heart over the club.
    void SetUp() override {
        SeatPlayers(4, 1);
        Deal(0, "9D 2C");
        Deal(1, "4D 3S");
        Deal(2, "KD 2S");
        Deal(3, "7H 5C");
        // HandCards finds the dealt card by value, so the script holds the very pointer that lies
        // in the hand rather than an equal card from elsewhere.
        Seat(0).trickCards = {HandCards(Seat(0), "9D")[0]};
        Seat(3).trickCards = {HandCards(Seat(3), "7H")[0]};
        StartHand(0).IsFirstTrick = false;
        turn.emplace(*round);
    }

    void StartTrick() {
        // Records the position handed to the completion, so an empty list means that the turn has
        // not finished and a second entry would show a double completion.
        turn->Start([this](int leader) { completions.push_back(leader); });
    }

    std::optional<TrickTurn> turn;
    std::vector<int> completions;
};

TEST_F(TrickTurnTest, OneTrickAnnouncesEachStepAndWaitsForTheTable) {
    StartTrick();
    table.LandCards();
    // The heart is announced between Bot3's card and the request to the human, so the table hears
    // of it while the trick is still running.
    EXPECT_EQ(table.heard,
              (std::vector<std::string>{
                  "TrickTurnStart", "ReceiveCards Bot1", "ReceiveCards Bot2", "ReceiveCards Bot3",
                  "OnHeartBroken", "ReceiveCards Human Player", "OnHighlightTrickWinnerCard"}));
    EXPECT_EQ(table.trickStartDescription, &*round);
    // Bot2 was offered only the led suit.
    EXPECT_EQ(Notation(Seat(2).offeredCards), "KD");
    EXPECT_EQ(table.trickWinner, &Seat(2));
    // Seat 2 is at position 1 because the order starts at seat 1.
    EXPECT_EQ(table.winnerIndex, 1);
    // Nothing moves until the highlight is over.
    EXPECT_EQ(Notation(Seat(2).Cards()), "KD 2S");
    EXPECT_TRUE(round->BrokenHearts);

    table.FinishWinnerHighlight();
    EXPECT_EQ(table.heard.back(), "OnPutCardsInDiscardPile");
    EXPECT_EQ(Notation(Seat(2).DiscardPile()), "4D KD 7H 9D");
    EXPECT_EQ(Notation(Seat(0).Cards()), "2C");
    EXPECT_EQ(Notation(Seat(1).Cards()), "3S");
    EXPECT_EQ(Notation(Seat(2).Cards()), "2S");
    EXPECT_EQ(Notation(Seat(3).Cards()), "5C");
    EXPECT_EQ(table.discardPile.Winner, &Seat(2));
    EXPECT_EQ(table.discardPile.LeadPlayerIndex, 1);
    std::vector<std::string> played;
    for (const auto& [player, card] : table.discardPile.CardsPlayed)
        played.push_back(player->Name() + " " + Notation({card}));
    EXPECT_EQ(played,
              (std::vector<std::string>{"Bot1 4D", "Bot2 KD", "Bot3 7H", "Human Player 9D"}));
    // Moving the cards does not complete the turn; the owner hears of it once the table reports
    // the discard pile as done.
    EXPECT_TRUE(completions.empty());

    table.FinishDiscardPile();
    EXPECT_EQ(table.heard.back(), "TrickTurnEnd");
    EXPECT_EQ(completions, std::vector<int>{1});
    // No selection may be left over, or it could be mistaken for a choice in the next trick.
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_TRUE(Seat(seat).SelectedCards().empty());
}

TEST_F(TrickTurnTest, TheFirstTrickEndsWhenItsWinnerHasBeenShown) {
    // Undoes the fixture's setting. The turn works on this same description, so the change counts
    // although the turn already exists.
    round->IsFirstTrick = true;
    StartTrick();
    table.LandCards();
    // The flag must still hold after the last card has landed; it falls with the end of the
    // highlight, before the discard pile is reported.
    EXPECT_TRUE(round->IsFirstTrick);
    table.FinishWinnerHighlight();
    EXPECT_FALSE(round->IsFirstTrick);
}

TEST_F(TrickTurnTest, HeartsBreakOncePerHandWithOneHeavyImpact) {
    // Declared before the scope that refers to it, so the backend is destroyed after the scope has
    // ended.
    platform::NullHapticsBackend haptics;
    platform::HapticsPackage::BackendScope hapticsScope(haptics);
    scene.CreateGameObject("Haptics").AddComponent<HapticsManager>();
    Deal(1, "6H");
    // Bot1 leads 3S. Bot2 follows with 2S, Bot3 discards 7H and the human 9D, so hearts break and
    // Bot1 wins at position 0. It therefore leads 6H next without the order having to be rotated.
    Seat(1).trickCards = {HandCards(Seat(1), "3S")[0], HandCards(Seat(1), "6H")[0]};
    StartTrick();
    table.LandCards();
    table.FinishWinnerHighlight();
    table.FinishDiscardPile();

    // A heart in the next trick of the same hand breaks nothing.
    TrickTurn second(*round);
    // Built on the same description, where BrokenHearts is already set. The state belongs to the
    // hand and not to the turn, which is why 6H announces nothing.
    second.Start(nullptr);
    table.LandCards();
    table.FinishWinnerHighlight();
    table.FinishDiscardPile();
    EXPECT_EQ(std::count(table.heard.begin(), table.heard.end(), "OnHeartBroken"), 1);
    EXPECT_EQ(std::count(table.heard.begin(), table.heard.end(), "TrickTurnEnd"), 2);
    EXPECT_EQ(std::count(haptics.Triggered().begin(), haptics.Triggered().end(),
                         platform::HapticPattern::HeavyImpact),
              1);

    // A new hand starts unbroken.
    Deal(0, "8H");
    Deal(1, "4S");
    Deal(2, "5S");
    Deal(3, "6S");
    // Both earlier cards of the human are gone, so 8H is its whole hand and gets played whichever
    // suit Bot1 leads.
    Seat(0).trickCards = {HandCards(Seat(0), "8H")[0]};
    // A separate description brings its own unbroken state, although players and order are the
    // same.
    RoundDescription nextHand(order, 1, Suit::Clubs, Rank::Two);
    nextHand.IsFirstTrick = false;
    TrickTurn third(nextHand);
    third.Start(nullptr);
    table.LandCards();
    EXPECT_EQ(std::count(table.heard.begin(), table.heard.end(), "OnHeartBroken"), 2);
}

TEST_F(TrickTurnTest, EachTableCallbackRunsOnce) {
    StartTrick();
    table.LandCards();
    // Copied so that the same callback can be called again after the turn has moved on.
    const std::function<void(int)> highlightDone = table.winnerHighlightDone;
    table.FinishWinnerHighlight();
    highlightDone(1);
    EXPECT_EQ(std::count(table.heard.begin(), table.heard.end(), "OnPutCardsInDiscardPile"), 1);
    EXPECT_EQ(Notation(Seat(2).DiscardPile()), "4D KD 7H 9D");

    table.FinishDiscardPile();
    table.FinishDiscardPile();
    EXPECT_EQ(std::count(table.heard.begin(), table.heard.end(), "TrickTurnEnd"), 1);
    EXPECT_EQ(completions, std::vector<int>{1});
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              (std::vector<std::string>{
                  "BaseTurn :: The table called the trick winner's highlight callback twice; "
                  "ignored",
                  "BaseTurn :: The table called the discard pile callback twice; ignored"}));
}

// The table's copy of the callback outlives the turn. Calling it then must leave the hands alone
// and reach no destroyed object, with a warning as the one trace.
TEST_F(TrickTurnTest, ACallbackAfterTheTurnIsGoneDoesNothing) {
    StartTrick();
    table.LandCards();
    turn.reset();
    table.FinishWinnerHighlight();
    EXPECT_EQ(table.heard.back(), "OnHighlightTrickWinnerCard");
    EXPECT_EQ(Notation(Seat(2).Cards()), "KD 2S");
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{"BaseTurn :: The table called the trick winner's "
                                       "highlight callback after its turn was over; ignored"});
}

TEST_F(TrickTurnTest, TheOwnerMayDestroyTheTurnWhenItCompletes) {
    turn->Start([this](int leader) {
        // Recorded before the reset, so the lambda uses nothing it captured once the turn is gone.
        // The turn in its turn may not touch its own members after calling the completion.
        completions.push_back(leader);
        turn.reset();
    });
    table.LandCards();
    table.FinishWinnerHighlight();
    table.FinishDiscardPile();
    EXPECT_EQ(completions, std::vector<int>{1});
}

TEST_F(TrickTurnTest, TheTableCannotMoveTheTrickToAnotherWinner) {
    StartTrick();
    table.LandCards();
    // Position 3 is the human, while KD won at position 1. The answer still moves the trick on,
    // but to the real winner.
    table.winnerHighlightDone(3);
    EXPECT_EQ(table.discardPile.Winner, &Seat(2));
    EXPECT_EQ(Notation(Seat(2).DiscardPile()), "4D KD 7H 9D");
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{"BaseTurn :: The table answered for position 3 but the "
                                       "trick was won by position 1; the trick's winner is kept"});
}

TEST_F(TrickTurnTest, OnlyTheAskedPlayerMayPutInACardAndOnlyOnce) {
    Seat(2).answerLater = true;
    StartTrick();
    // Bot1's landing makes the turn ask Bot2, which merely records the request. Nothing more is in
    // flight, so the loop ends with one card in the trick.
    table.LandCards();
    // Bot1 has played; Bot2 is thinking. Bot1 lands again, Bot3 reports unasked.
    Seat(1).OnDecisionMade.Invoke(Seat(1));
    Seat(3).OnDecisionMade.Invoke(Seat(3));
    // A repeated report may not add Bot1's card twice, nor may Bot3's report make the turn skip
    // Bot2.
    EXPECT_EQ(round->CardsPlayedInTrick.Size(), 1u);
    EXPECT_EQ(Seat(3).trickRequests, 0);
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              (std::vector<std::string>{
                  "BaseTurn :: Player 'Bot1' reported a trick card out of turn; ignored",
                  "BaseTurn :: Player 'Bot3' reported a trick card out of turn; ignored"}));

    // Bot2 answers with KD, and the trick then runs to its usual end, which shows that the ignored
    // reports left the turn intact.
    Seat(2).AnswerTrick();
    table.LandCards();
    EXPECT_EQ(table.heard.back(), "OnHighlightTrickWinnerCard");
    EXPECT_EQ(table.winnerIndex, 1);
}

TEST_F(TrickTurnTest, LogsTheTrickUnderTheTurnsRecord) {
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    BaseTurn::TURN_INFO.enableDebug = true;
    StartTrick();
    table.LandCards();
    table.FinishWinnerHighlight();
    table.FinishDiscardPile();
    // This flag is static state that would otherwise carry over into later tests.
    BaseTurn::TURN_INFO.enableDebug = false;

    std::vector<std::string> lines;
    // Keeps the turn's own lines and cuts their prefix, so lines logged by other classes do not
    // affect the comparison.
    for (const std::string& line : log.Texts(platform::LogLevel::Info))
        if (line.starts_with("VANTOR :: BaseTurn :: "))
            lines.push_back(line.substr(std::string("VANTOR :: BaseTurn :: ").size()));
    // The broken heart is logged before the choice that caused it. "Is Higher!" appears twice for
    // four cards: 7H is off suit and 9D stays below the king, so neither can raise the best card.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "------------------- NEW TURN START -------------------",
                         "Player 'Bot1' made a choice in Trick: \u2666 Four",
                         "------------------- Continue playing: next player Bot2"
                         "-------------------",
                         "Player 'Bot2' made a choice in Trick: \u2666 King",
                         "------------------- Continue playing: next player Bot3"
                         "-------------------",
                         "------------------- Player 'Bot3' Broke hearts -------------------",
                         "Player 'Bot3' made a choice in Trick: \u2665 Seven",
                         "------------------- Continue playing: next player Human Player"
                         "-------------------",
                         "Player 'Human Player' made a choice in Trick: \u2666 Nine",
                         "Round Suit Diamonds", "Is Higher!", "Is Higher!",
                         "Player 'Bot2' won with \u2666 King getting all cards in Trick: "
                         "\u2666 Four, \u2666 King, \u2665 Seven, \u2666 Nine",
                         "------------------- TURN OVER -------------------"}));
}

}  // namespace
