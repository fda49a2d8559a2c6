/*
 * Checks how pass and save marks become the cards a bot answers with, three on a passing turn and
 * one on a trick turn. A controller is built from the offered cards, marked by card, by suit or by
 * extreme of a suit, and then asked through Process. Pass marks come first in marking order, then
 * unmarked cards by suit and rank, then saved cards in marking order. Marks can be gathered in an
 * open group, which counts only after it is closed, and Reset starts over with new cards.
 */
#include "ai/TurnDecisionController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardNotation.h"
#include "platform/core/Log.h"
#include "services/GlobalSettings.h"
#include "support/NamedCase.h"

namespace {

// Clubs only 5C and JC, lowest diamond 2D; dealt out of order on purpose.
constexpr const char* kHand = "KH 2D JC QS 5C 9H 4D 7S AH 3S TD 8H 6H";

class TurnDecisionControllerTest : public testing::Test {
protected:
    // Supplies the cards the tests use. Controllers work with pointers to them, so the store is a
    // fixture member that outlives the controllers local to each test.
    CardStore store;
};

// One row of the fill order: the marks a tree makes, in order, and the answer.
struct FillCase {
    const char* name;
    const char* hand;
    bool isPassTurn;
    // A plain function pointer, so a row's lambda cannot capture anything and must do all its
    // marking through the controller it is given.
    void (*mark)(TurnDecisionController&);
    const char* answer;
};
using testsupport::PrintTo;

class TurnDecisionFillOrderTest : public TurnDecisionControllerTest,
                                  public testing::WithParamInterface<FillCase> {};

TEST_P(TurnDecisionFillOrderTest, AnswersPassMarksThenUnmarkedBySuitThenSaveMarks) {
    const FillCase& row = GetParam();
    // The list is a temporary that is gone after this line, so the controller has to keep its own
    // copy of it.
    TurnDecisionController controller(Cards(store, row.hand), row.isPassTurn);

    row.mark(controller);

    EXPECT_EQ(Notation(controller.Process()), row.answer);
}

void NoMarks(TurnDecisionController&) {}

// Suits fill in the order clubs, diamonds, spades, hearts, lowest rank first. With kHand and no
// marks that gives 5C and JC, the only clubs, and then 2D. QS is passed over, as spades come after
// diamonds.
INSTANTIATE_TEST_SUITE_P(
    TurnDecisionController, TurnDecisionFillOrderTest,
    testing::Values(
        FillCase{"NothingMarkedPassesTheLowestThreeBySuit", kHand, true, NoMarks, "5C JC 2D"},
        FillCase{"QueenMarkedLeadsTheTwoLowestUnmarked", kHand, true,
                 [](TurnDecisionController& c) { c.PassCard(Rank::Queen, Suit::Spades); },
                 "QS 5C JC"},
        FillCase{"OnlyTheFirstThreePassMarksCount", kHand, true,
                 [](TurnDecisionController& c) {
                     c.PassCard(Rank::Ace, Suit::Hearts);
                     c.PassCard(Rank::King, Suit::Hearts);
                     c.PassCard(Rank::Queen, Suit::Spades);
                     // The fourth pass mark is accepted but finds no place, since three cards are
                     // already taken by AH, KH and QS.
                     c.PassCard(Rank::Two, Suit::Diamonds);
                 },
                 "AH KH QS"},
        FillCase{"AllSavedGivesTheFirstThreeSavedInMarkingOrder", kHand, true,
                 [](TurnDecisionController& c) {
                     // These three are saved before the whole suits, and their first mark stays,
                     // so they lead the saved list. With nothing unmarked left, the answer is
                     // drawn from that list.
                     c.SaveCard(Rank::Ace, Suit::Hearts);
                     c.SaveCard(Rank::Queen, Suit::Spades);
                     c.SaveCard(Rank::Ten, Suit::Diamonds);
                     for (Suit suit : {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts})
                         c.SaveSuit(suit, false);
                 },
                 "AH QS TD"},
        FillCase{"SavedCardsGoOnlyAfterEveryUnmarkedCard", "5C 2C 4C 3C", true,
                 [](TurnDecisionController& c) {
                     // 4C and 5C are unmarked and go first. The last place falls to 3C rather than
                     // the lower 2C, because it was saved earlier.
                     c.SaveCard(Rank::Three, Suit::Clubs);
                     c.SaveCard(Rank::Two, Suit::Clubs);
                 },
                 "4C 5C 3C"},
        FillCase{"PassSuitHighestFirstKeepsTheHighest", "9H 2C AH 4H KH", true,
                 [](TurnDecisionController& c) { c.PassSuit(Suit::Hearts, true); }, "AH KH 9H"},
        FillCase{"PassSuitLowestFirstKeepsTheLowest", "9H 2C AH 4H KH", true,
                 [](TurnDecisionController& c) { c.PassSuit(Suit::Hearts, false); }, "4H 9H KH"},
        FillCase{"HighestAndLowestOfSuitInMarkingOrder", kHand, true,
                 [](TurnDecisionController& c) {
                     // Spades are QS 7S 3S and the lowest diamond is 2D, so both get marked in
                     // this order; 5C is the lowest card left to fill up.
                     c.PassHighestOfSuit(Suit::Spades);
                     c.PassLowestOfSuit(Suit::Diamonds);
                 },
                 "QS 2D 5C"},
        FillCase{"SaveHighestOfSuitHoldsItBack", kHand, true,
                 [](TurnDecisionController& c) { c.SaveHighestOfSuit(Suit::Clubs); }, "5C 2D 4D"},
        FillCase{"SaveLowestOfSuitHoldsItBack", kHand, true,
                 [](TurnDecisionController& c) { c.SaveLowestOfSuit(Suit::Clubs); }, "JC 2D 4D"},
        FillCase{"SavedSuitIsSkipped", kHand, true,
                 [](TurnDecisionController& c) { c.SaveSuit(Suit::Clubs, true); }, "2D 4D TD"},
        FillCase{"OpenGroupIsClosedAfterEarlierMarks", kHand, true,
                 [](TurnDecisionController& c) {
                     c.PassCard(Rank::Ace, Suit::Hearts);
                     // The group is never closed here, so Process has to close it. AH keeps its
                     // lead over the QS marked inside, and with 5C saved the filler is JC.
                     c.OpenShuffle();
                     c.PassCard(Rank::Queen, Suit::Spades);
                     c.SaveCard(Rank::Five, Suit::Clubs);
                 },
                 "AH QS JC"},
        FillCase{"ReopeningAGroupKeepsTheFirstGroupsMarks", kHand, true,
                 [](TurnDecisionController& c) {
                     c.OpenShuffle();
                     c.PassCard(Rank::Queen, Suit::Spades);
                     // Opening a second group must not drop what the first one gathered: QS still
                     // comes before AH.
                     c.OpenShuffle();
                     c.PassCard(Rank::Ace, Suit::Hearts);
                 },
                 "QS AH 5C"},
        FillCase{"TrickTurnNothingMarkedPlaysTheLowestBySuit", "9H QS 3D", false, NoMarks, "3D"},
        FillCase{"TrickTurnPlaysTheFirstPassMark", "9H QS 3D", false,
                 [](TurnDecisionController& c) {
                     c.PassCard(Rank::Queen, Suit::Spades);
                     c.PassCard(Rank::Nine, Suit::Hearts);
                 },
                 "QS"},
        FillCase{"TrickTurnAllSavedPlaysTheFirstSaved", "9H QS 3D", false,
                 [](TurnDecisionController& c) {
                     // Saving every offered card leaves only the saved list, and a trick turn
                     // takes just its first entry, 9H, although 3D is lower in suit order.
                     c.SaveCard(Rank::Nine, Suit::Hearts);
                     c.SaveSuit(Suit::Diamonds, false);
                     c.SaveSuit(Suit::Spades, false);
                 },
                 "9H"},
        FillCase{"FewerCardsThanAskedGivesWhatThereIs", "AH 2C", true, NoMarks, "2C AH"}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// Marking returns whether the mark was taken. A second mark on the same card is refused, whether
// it repeats the first or contradicts it.
TEST_F(TurnDecisionControllerTest, FirstMarkIsFinal) {
    TurnDecisionController controller(Cards(store, kHand), true);

    EXPECT_TRUE(controller.PassCard(Rank::Queen, Suit::Spades));
    EXPECT_FALSE(controller.PassCard(Rank::Queen, Suit::Spades));
    EXPECT_FALSE(controller.SaveCard(Rank::Queen, Suit::Spades));
    EXPECT_TRUE(controller.SaveCard(Rank::Five, Suit::Clubs));
    EXPECT_FALSE(controller.PassCard(Rank::Five, Suit::Clubs));

    // QS leads, then the unmarked cards follow. 5C is skipped because its save mark held against
    // the later pass mark.
    EXPECT_EQ(Notation(controller.Process()), "QS JC 2D");
}

TEST_F(TurnDecisionControllerTest, RefusesCardsThatAreNotChoosable) {
    const CardList hand = Cards(store, "2C QS");
    TurnDecisionController controller(hand, false);
    const CardList lookalike = Cards(store, "2C");

    // Identity counts: an equal card that was not offered is not the offered one.
    EXPECT_FALSE(controller.PassCard(lookalike.front()));
    EXPECT_FALSE(controller.SaveCard(nullptr));
    EXPECT_FALSE(controller.PassCard(Rank::Ace, Suit::Hearts));
    // Asking for the highest or lowest of a suit that is not in the hand returns null and marks
    // nothing, so the turn still needs a card.
    EXPECT_EQ(controller.PassHighestOfSuit(Suit::Hearts), nullptr);
    EXPECT_EQ(controller.PassLowestOfSuit(Suit::Diamonds), nullptr);
    EXPECT_TRUE(controller.NeedMoreCards());

    EXPECT_TRUE(controller.PassCard(hand[1]));
    EXPECT_FALSE(controller.PassCard(hand[1]));
    EXPECT_EQ(Notation(controller.Process()), "QS");
}

// Cards already marked are left out of the search. KS and 3S go first, so the next highest is 9S,
// and after that the suit has nothing left to return.
TEST_F(TurnDecisionControllerTest, PassHighestAndLowestReturnTheMarkedCard) {
    const CardList hand = Cards(store, "3S KS 9S");
    TurnDecisionController controller(hand, true);

    EXPECT_EQ(controller.PassHighestOfSuit(Suit::Spades), hand[1]);
    EXPECT_EQ(controller.PassLowestOfSuit(Suit::Spades), hand[0]);
    EXPECT_EQ(controller.PassHighestOfSuit(Suit::Spades), hand[2]);
    EXPECT_EQ(controller.PassLowestOfSuit(Suit::Spades), nullptr);
}

TEST_F(TurnDecisionControllerTest, NeedsThreePassMarksOnAPassingTurn) {
    TurnDecisionController controller(Cards(store, kHand), true);
    controller.PassCard(Rank::Ace, Suit::Hearts);
    controller.PassCard(Rank::King, Suit::Hearts);
    // A save mark does not count towards the three, so two pass marks and this one still leave a
    // card needed.
    controller.SaveCard(Rank::Five, Suit::Clubs);
    EXPECT_TRUE(controller.NeedMoreCards());

    controller.PassCard(Rank::Queen, Suit::Spades);
    EXPECT_FALSE(controller.NeedMoreCards());
}

TEST_F(TurnDecisionControllerTest, NeedsOnePassMarkOnATrickTurn) {
    TurnDecisionController controller(Cards(store, "9H QS 3D"), false);
    EXPECT_TRUE(controller.NeedMoreCards());

    controller.PassCard(Rank::Three, Suit::Diamonds);
    EXPECT_FALSE(controller.NeedMoreCards());
}

TEST_F(TurnDecisionControllerTest, MarksInAnOpenGroupCountOnlyOnceClosed) {
    TurnDecisionController controller(Cards(store, kHand), true);
    controller.PassCard(Rank::Ace, Suit::Hearts);
    controller.OpenShuffle();
    controller.PassCard(Rank::King, Suit::Hearts);
    controller.PassCard(Rank::Queen, Suit::Spades);
    // Only AH counts so far, as KH and QS wait in the open group. Closing it brings the count to
    // three.
    EXPECT_TRUE(controller.NeedMoreCards());

    controller.CloseShuffle();
    EXPECT_FALSE(controller.NeedMoreCards());
    EXPECT_EQ(Notation(controller.Process()), "AH KH QS");
}

TEST_F(TurnDecisionControllerTest, ProcessClosesTheGroupAndCanBeRepeated) {
    TurnDecisionController controller(Cards(store, kHand), true);
    controller.OpenShuffle();
    controller.PassCard(Rank::Queen, Suit::Spades);

    const CardList first = controller.Process();
    EXPECT_EQ(Notation(first), "QS 5C JC");
    // Compares the card pointers themselves: asking twice gives the same cards in the same order.
    EXPECT_EQ(controller.Process(), first);

    // The group is closed: a later mark counts at once and still follows the earlier ones.
    controller.PassCard(Rank::Two, Suit::Diamonds);
    controller.PassCard(Rank::Ace, Suit::Hearts);
    EXPECT_FALSE(controller.NeedMoreCards());
    // 5C and JC only filled the earlier answer and were never marked by it. Two new pass marks
    // therefore take their places behind QS.
    EXPECT_EQ(Notation(controller.Process()), "QS 2D AH");
}

TEST_F(TurnDecisionControllerTest, KeepsTheCallersListAsItWas) {
    const CardList hand = Cards(store, "AH 2C");
    const CardList copy = hand;
    TurnDecisionController controller(hand, false);
    controller.PassCard(Rank::Ace, Suit::Hearts);

    // Clubs sort before hearts, so a controller that sorted the caller's list in place would show
    // up here as a changed order.
    EXPECT_EQ(hand, copy);
}

class TurnDecisionControllerLogTest : public TurnDecisionControllerTest {
protected:
    // The log switch is global, so it is put back after each test; otherwise it would carry over
    // into later ones.
    void TearDown() override { GlobalSettings::RestoreShippingValues(); }
};

TEST_F(TurnDecisionControllerLogTest, LogCardsWritesOneDebugLine) {
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    platform::LogCapture log;

    // LogCards is static and needs no controller. Each call writes one line, and an empty list
    // still gives the label with nothing after it.
    TurnDecisionController::LogCards("Passing", Cards(store, "QS AH"));
    TurnDecisionController::LogCards("Nothing", {});

    EXPECT_EQ(log.Texts(platform::LogLevel::Info),
              (std::vector<std::string>{"Passing: \u2660 Queen, \u2665 Ace", "Nothing: "}));
}

TEST_F(TurnDecisionControllerLogTest, LogCardsIsSilentWithoutDebugLogs) {
    platform::LogCapture log;

    TurnDecisionController::LogCards("Passing", Cards(store, "QS AH"));

    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace

namespace {

TEST_F(TurnDecisionControllerTest, AResetControllerForgetsTheLastRequestsMarks) {
    TurnDecisionController controller(Cards(store, kHand), true);
    controller.PassCard(Rank::Queen, Suit::Spades);
    controller.SaveSuit(Suit::Clubs, false);
    // At the moment of the reset there is a pass mark, a saved suit, an open group and a mark
    // waiting inside it, and none of them may survive.
    controller.OpenShuffle();
    controller.PassCard(Rank::Ace, Suit::Hearts);

    controller.Reset(Cards(store, "9C 3H 2C"), false);

    // The old QS mark would satisfy a trick turn at once, so needing a card shows that it is gone.
    EXPECT_TRUE(controller.NeedMoreCards());
    EXPECT_FALSE(controller.IsPassingTurn());
    EXPECT_EQ(Notation(controller.Process()), "2C") << "the new cards only, in suit order";
    EXPECT_FALSE(controller.PassCard(Rank::Queen, Suit::Spades)) << "not among the new cards";
}

}  // namespace
