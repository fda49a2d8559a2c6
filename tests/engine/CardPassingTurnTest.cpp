/*
 * Runs the turn in which players hand three cards to one another. Start asks the players for their
 * choice, the last choice sets off the exchange, and the turn completes once the seats have
 * finished their passing animations. The first fixture checks who passes to whom for different
 * hands and player counts. The second holds back the human's answer so that a test can stop
 * between these phases, and it also tries late, early and repeated signals and the destruction of
 * the turn.
 */
#include "engine/CardPassingTurn.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TurnTest.h"
#include "support/NamedCase.h"

namespace {

using testsupport::PrintTo;

struct PassingCase {
    const char* name;
    int playerCount;
    int roundIndex;
    // The seat that heads the hand's list.
    int leader;
    // "giver>receiver", in the list's receiver order.
    std::vector<std::string> passes;
};

class CardPassingTurnDirection : public TurnTest,
                                 public testing::WithParamInterface<PassingCase> {};

// The directions are settled when the turn starts, so no cards are dealt and no completion
// callback is given.
TEST_P(CardPassingTurnDirection, GiversPassToTheHandsReceivers) {
    const PassingCase& row = GetParam();
    SeatPlayers(row.playerCount, row.leader);
    CardPassingTurn turn(StartHand(row.roundIndex));
    turn.Start(nullptr);

    std::vector<std::string> passes;
    for (const auto& [giver, receiver] : table.passDirections)
        passes.push_back(giver->Name() + ">" + receiver->Name());
    EXPECT_EQ(passes, row.passes);
}

// With four players the direction repeats after three hands: next seat, across, previous seat, so
// round index 3 passes like index 0. With three players there is no seat across and it repeats
// after two, so index 2 matches index 0. The leader changes the order of the list but not the
// pairs: with leader 2 it starts at Bot2, yet Bot1 still passes to Bot2.
INSTANTIATE_TEST_SUITE_P(
    Hands, CardPassingTurnDirection,
    testing::Values(
        PassingCase{"FourPlayersFirstHandPassToTheNextSeat",
                    4,
                    0,
                    0,
                    {"Bot3>Human Player", "Human Player>Bot1", "Bot1>Bot2", "Bot2>Bot3"}},
        PassingCase{"FourPlayersSecondHandPassAcross",
                    4,
                    1,
                    0,
                    {"Bot2>Human Player", "Bot3>Bot1", "Human Player>Bot2", "Bot1>Bot3"}},
        PassingCase{"FourPlayersThirdHandPassToThePreviousSeat",
                    4,
                    2,
                    0,
                    {"Bot1>Human Player", "Bot2>Bot1", "Bot3>Bot2", "Human Player>Bot3"}},
        PassingCase{"FourPlayersFourthHandPassesAgainLikeTheFirst",
                    4,
                    3,
                    0,
                    {"Bot3>Human Player", "Human Player>Bot1", "Bot1>Bot2", "Bot2>Bot3"}},
        PassingCase{"FourPlayersRotatedListKeepsWhoPassesToWhom",
                    4,
                    0,
                    2,
                    {"Bot1>Bot2", "Bot2>Bot3", "Bot3>Human Player", "Human Player>Bot1"}},
        PassingCase{"ThreePlayersFirstHandPassToTheNextSeat",
                    3,
                    0,
                    0,
                    {"Bot2>Human Player", "Human Player>Bot1", "Bot1>Bot2"}},
        PassingCase{"ThreePlayersSecondHandPassToThePreviousSeat",
                    3,
                    1,
                    0,
                    {"Bot1>Human Player", "Bot2>Bot1", "Human Player>Bot2"}},
        PassingCase{"ThreePlayersThirdHandPassesAgainLikeTheFirst",
                    3,
                    2,
                    1,
                    {"Human Player>Bot1", "Bot1>Bot2", "Bot2>Human Player"}}),
    [](const testing::TestParamInfo<PassingCase>& info) { return info.param.name; });

// Four players, the human's answer held back, each passing the first three cards.
class CardPassingTurnTest : public TurnTest {
protected:
    void SetUp() override {
        SeatPlayers(4);
        Deal(0, "2C 3C 4C 5C");
        Deal(1, "2D 3D 4D 5D");
        Deal(2, "2S 3S 4S 5S");
        Deal(3, "2H 3H 4H 5H");
        // Picks the first three cards of the hand for each seat, which leaves the five of its suit
        // behind. Later checks tell kept cards from received ones by this.
        for (int seat = 0; seat < 4; ++seat)
            Seat(seat).passCards =
                CardList(Seat(seat).Cards().begin(), Seat(seat).Cards().begin() + 3);
        // The bots answer while Start runs. Holding the human back keeps the turn waiting until
        // the test calls Answer.
        Seat(0).answerLater = true;
        turn.emplace(StartHand(0));
    }

    // The human's answer is the last one missing, so the cards have changed hands by the time this
    // returns. The turn itself is still open until four animations have finished.
    void StartAndPass() {
        turn->Start([this](int leader) { completions.push_back(leader); });
        Seat(0).Answer(Seat(0).passCards);
    }

    std::optional<CardPassingTurn> turn;
    std::vector<int> completions;
};

TEST_F(CardPassingTurnTest, WaitsForEveryPlayerThenExchangesInReceiverOrder) {
    // Selections left over from before the turn are not decisions of this turn.
    for (int seat = 1; seat < 4; ++seat)
        Seat(seat).Answer(CardList(Seat(seat).Cards().begin(), Seat(seat).Cards().begin() + 2));
    turn->Start(nullptr);
    EXPECT_EQ(table.heard, (std::vector<std::string>{"CardPassStart"}));
    // The three bots have chosen by now, yet no card may move before the human has.
    EXPECT_EQ(Notation(Seat(1).Cards()), "2D 3D 4D 5D");

    Seat(0).Answer(Seat(0).passCards);
    EXPECT_EQ(table.heard, (std::vector<std::string>{"CardPassStart", "CardPassEnd"}));
    // A received card goes to the end of the hand: the human keeps 5C and then gets Bot3's three
    // hearts.
    EXPECT_EQ(Notation(Seat(0).Cards()), "5C 2H 3H 4H");
    EXPECT_EQ(Notation(Seat(1).Cards()), "5D 2C 3C 4C");
    EXPECT_EQ(Notation(Seat(2).Cards()), "5S 2D 3D 4D");
    EXPECT_EQ(Notation(Seat(3).Cards()), "5H 2S 3S 4S");

    std::vector<std::string> exchanges;
    for (const CardsExchange& exchange : table.passResult.Exchanges)
        exchanges.push_back(exchange.From->Name() + ">" + exchange.To->Name() + " " +
                            Notation(exchange.Cards));
    EXPECT_EQ(exchanges,
              (std::vector<std::string>{"Bot3>Human Player 2H 3H 4H", "Human Player>Bot1 2C 3C 4C",
                                        "Bot1>Bot2 2D 3D 4D", "Bot2>Bot3 2S 3S 4S"}));
    EXPECT_EQ(Seat(0).passRequests, 1);
}

TEST_F(CardPassingTurnTest, CompletesOnTheLastSeatsAnimationWithTheFirstPlayerLeading) {
    StartAndPass();
    // Three of the four seats are done, one short of completing the turn.
    for (int seat = 0; seat < 3; ++seat)
        TurnTestTable::FinishPassingAnimation();
    EXPECT_TRUE(completions.empty());

    TurnTestTable::FinishPassingAnimation();
    EXPECT_EQ(completions, std::vector<int>{0});
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_TRUE(Seat(seat).SelectedCards().empty());

    // The turn has stopped listening to the seats and the players.
    TurnTestTable::FinishPassingAnimation();
    // A further choice must not start another exchange, so Bot1's hand stays the same and no
    // second completion is recorded.
    Seat(1).Answer(HandCards(Seat(1), "5D 2C 3C"));
    EXPECT_EQ(completions, std::vector<int>{0});
    EXPECT_EQ(Notation(Seat(1).Cards()), "5D 2C 3C 4C");
}

// A signal that comes early is logged and dropped. Were it counted, the turn would complete one
// animation too soon, after the third one that follows the exchange; the check for an empty list
// at that point catches this.
TEST_F(CardPassingTurnTest, AnimationsBeforeTheExchangeDoNotCount) {
    turn->Start([this](int leader) { completions.push_back(leader); });
    TurnTestTable::FinishPassingAnimation();
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{"CardPassingTurn :: A seat finished a passing animation "
                                       "before the cards were passed; ignored"});

    Seat(0).Answer(Seat(0).passCards);
    for (int seat = 0; seat < 3; ++seat)
        TurnTestTable::FinishPassingAnimation();
    EXPECT_TRUE(completions.empty());
    TurnTestTable::FinishPassingAnimation();
    EXPECT_EQ(completions, std::vector<int>{0});
}

TEST_F(CardPassingTurnTest, ASecondChoiceAfterTheExchangeIsIgnored) {
    StartAndPass();
    // Offers three cards from the hand as it is after the exchange, including two just received.
    // Passing them on would change Bot1's and Bot2's hands and announce a second CardPassEnd.
    Seat(1).Answer(HandCards(Seat(1), "5D 2C 3C"));
    EXPECT_EQ(Notation(Seat(1).Cards()), "5D 2C 3C 4C");
    EXPECT_EQ(Notation(Seat(2).Cards()), "5S 2D 3D 4D");
    EXPECT_EQ(table.heard, (std::vector<std::string>{"CardPassStart", "CardPassEnd"}));
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{
                  "CardPassingTurn :: Player 'Bot1' chose again after the cards were passed; "
                  "ignored"});
}

// The callback destroys the turn that is calling it, so the turn must not touch its own members
// after the call returns.
TEST_F(CardPassingTurnTest, TheOwnerMayDestroyTheTurnWhenItCompletes) {
    turn->Start([this](int leader) {
        // Recorded before the reset, so the callback needs nothing more once the turn is gone.
        completions.push_back(leader);
        turn.reset();
    });
    Seat(0).Answer(Seat(0).passCards);
    // One more signal than there are seats: the fifth arrives after the turn has been destroyed
    // and must reach nobody.
    for (int seat = 0; seat < 5; ++seat)
        TurnTestTable::FinishPassingAnimation();
    EXPECT_EQ(completions, std::vector<int>{0});
}

// The bots have already chosen when the turn is destroyed, so the human's answer would set off the
// exchange if the turn were still subscribed. The unchanged hand shows that it is not.
TEST_F(CardPassingTurnTest, ADestroyedTurnHearsNothingMore) {
    turn->Start([this](int leader) { completions.push_back(leader); });
    turn.reset();
    Seat(0).Answer(Seat(0).passCards);
    for (int seat = 0; seat < 4; ++seat)
        TurnTestTable::FinishPassingAnimation();
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(Notation(Seat(0).Cards()), "2C 3C 4C 5C");
}

TEST_F(CardPassingTurnTest, LogsEachExchangeUnderItsOwnRecord) {
    // Debug lines need the global switch as well as the switch of the record they are logged
    // under. The turn uses two records, one for the start and end shared by turns and one for
    // passing.
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    BaseTurn::TURN_INFO.enableDebug = true;
    CardPassingTurn::PASSING_TURN_INFO.enableDebug = true;
    StartAndPass();
    for (int seat = 0; seat < 4; ++seat)
        TurnTestTable::FinishPassingAnimation();
    // These records are static, so the switches are turned off again to keep later tests quiet.
    BaseTurn::TURN_INFO.enableDebug = false;
    CardPassingTurn::PASSING_TURN_INFO.enableDebug = false;

    std::vector<std::string> lines;
    // Other classes may log at the same level; only the lines of the two turn records are
    // compared.
    for (const std::string& line : log.Texts(platform::LogLevel::Info))
        if (line.starts_with("VANTOR :: BaseTurn") || line.starts_with("VANTOR :: CardPassingTurn"))
            lines.push_back(line);
    // The bots come before the human because they choose during Start. The hands are described
    // from their state after the turn, and the human's must already match at the first exchange,
    // before the line about the human giving cards. The cards given away therefore have to leave
    // the hands before the first of these lines is written.
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "VANTOR :: BaseTurn :: ------------------- NEW TURN START "
            "-------------------",
            "VANTOR :: CardPassingTurn :: New Card Passing Turn Start!",
            "VANTOR :: CardPassingTurn :: Player 'Bot1' made a choice in Card "
            "Passing Turn",
            "VANTOR :: CardPassingTurn :: Player 'Bot2' made a choice in Card "
            "Passing Turn",
            "VANTOR :: CardPassingTurn :: Player 'Bot3' made a choice in Card "
            "Passing Turn",
            "VANTOR :: CardPassingTurn :: Player 'Human Player' made a choice in "
            "Card Passing Turn",
            "VANTOR :: CardPassingTurn :: Player Bot3 give cards to player Human "
            "Player",
            "VANTOR :: CardPassingTurn :: Player 'Human Player' ended: \n" +
                Seat(0).CardDescription(),
            "VANTOR :: CardPassingTurn :: Player Human Player give cards to player "
            "Bot1",
            "VANTOR :: CardPassingTurn :: Player 'Bot1' ended: \n" + Seat(1).CardDescription(),
            "VANTOR :: CardPassingTurn :: Player Bot1 give cards to player Bot2",
            "VANTOR :: CardPassingTurn :: Player 'Bot2' ended: \n" + Seat(2).CardDescription(),
            "VANTOR :: CardPassingTurn :: Player Bot2 give cards to player Bot3",
            "VANTOR :: CardPassingTurn :: Player 'Bot3' ended: \n" + Seat(3).CardDescription(),
            "VANTOR :: BaseTurn :: ------------------- TURN OVER "
            "-------------------"}));
}

}  // namespace
