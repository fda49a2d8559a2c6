/*
 * Drives a whole HeartsGame through the event bus and checks seating, dealing, the start of a
 * hand, the golden opponent and the end of the match. StartGame seats and deals at once; a test
 * then reports the dealing animation, the human's choice or the request for a next hand, as the
 * table would. Scripted random values make this repeatable: with zeros the deck stays in order,
 * and the number of draws shows where in the sequence a value is used. The bus is shared by
 * everything in a test, and the fixture cleans it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTest.h"
#include "cards/Card.h"
#include "cards/CardNotation.h"
#include "cards/CardStore.h"
#include "engine/EventCallback.h"
#include "engine/RoundDescription.h"
#include "engine/events/GameEventInfo.h"
#include "game/HeartsGameRound.h"
#include "platform/core/Application.h"
#include "rules/PlayerScoreTracking.h"
#include "support/NamedCase.h"

namespace {

using testsupport::PrintTo;

// Counts the game's announcements and keeps what they carried.
struct GameListener {
    // Has to be constructed before StartGame, because the start is announced while that call is
    // still running.
    GameListener() {
        auto& bus = EventSystemHandler::Instance();
        bus.SubscribeToEvent(EventsIDs::GAME_START,
                             EventCallback::Bind<&GameListener::OnStart>(this));
        bus.SubscribeToEvent(EventsIDs::NEW_ROUND_START,
                             EventCallback::Bind<&GameListener::OnNewRound>(this));
        bus.SubscribeToEvent(EventsIDs::GAME_ENDED,
                             EventCallback::Bind<&GameListener::OnEnded>(this));
    }

    void OnStart(const void*, const IEventInfo* info) {
        const auto& start = dynamic_cast<const GameEventInfo&>(*info);
        for (const BasePlayer* player : start.Players)
            startPlayers.push_back(player->Name());
        startRound = start.CurrentRound;
    }
    void OnNewRound(const void*, const IEventInfo* info) {
        newRounds.push_back(dynamic_cast<const GameEventInfo&>(*info).CurrentRound);
    }
    void OnEnded(const void*, const IEventInfo*) { ++ended; }

    std::vector<std::string> startPlayers;
    // -1 stands for no announcement, since 0 is the index of the first hand.
    int startRound = -1;
    std::vector<int> newRounds;
    int ended = 0;
};

struct TableCase {
    const char* name;
    // Text, because match parameters reach the game as strings.
    const char* playerAmount;
    std::vector<std::string> names;
    // The seats whose brains the game asks for, numbered from 0 at the first bot and so not
    // indexes into the players. With three players Bot2 takes seat 2, and seat 1 is left out.
    std::vector<int> botSeats;
    std::size_t handSize;
    // The human's block and the last seat's, in deck order.
    const char* humanHand;
    const char* lastSeatHand;
    // One turn per card in a hand plus the passing turn, for example 13 + 1 = 14.
    int handTurns;
};

class HeartsGameTable : public GameTest, public testing::WithParamInterface<TableCase> {};

TEST_P(HeartsGameTable, SeatsTheHumanFirstThenTheBotsOnTheirSeats) {
    const TableCase& row = GetParam();
    StartGame({{"player_amount", row.playerAmount}});
    EXPECT_EQ(Names(game->Players()), row.names);
    EXPECT_EQ(brains.askedSeats, row.botSeats);
}

// Zero draws leave the deck in order, so the blocks can be read off it. With three players the
// human gets the 13 clubs and 3D to 6D, which makes 17, and the last seat gets the last four
// spades and the 13 hearts.
TEST_P(HeartsGameTable, DealsConsecutiveBlocksOfTheShuffledDeck) {
    const TableCase& row = GetParam();
    StartGame({{"player_amount", row.playerAmount}});
    for (const BasePlayer* player : game->Players())
        EXPECT_EQ(player->Cards().size(), row.handSize) << player->Name();
    EXPECT_EQ(Notation(Player(0).Cards()), row.humanHand);
    EXPECT_EQ(Notation(game->Players().back()->Cards()), row.lastSeatHand);
}

TEST_P(HeartsGameTable, StartsTheDealtHandWithAPassingTurnAndOneTrickTurnPerCard) {
    const TableCase& row = GetParam();
    StartGame({{"player_amount", row.playerAmount}});
    // StartGame has dealt the cards, but the hand's turns start when the table reports that the
    // deal has been shown.
    Dispatch(EventsIDs::ON_DEALING_ANIMATION_COMPLETE);

    // The passing turn has started but still counts as remaining.
    EXPECT_EQ(game->CurrentRound().RemainingTurns(), row.handTurns);
    const RoundDescription& round = *game->CurrentRound().CurrentRoundDescription();
    EXPECT_EQ(round.RoundIndex, 0);
    EXPECT_TRUE(round.IsFirstTrick);
    EXPECT_FALSE(round.BrokenHearts);
    EXPECT_FALSE(round.CurrentSuit.has_value());
    // Compares addresses: the description refers to the round's own list, so a later change of the
    // playing order shows in both.
    EXPECT_EQ(&round.Players(), &game->CurrentRound().PlayersInOrder());
}

INSTANTIATE_TEST_SUITE_P(
    PlayerCounts, HeartsGameTable,
    testing::Values(TableCase{"FourPlayers",
                              "4",
                              {"Human Player", "Bot1", "Bot2", "Bot3"},
                              {0, 1, 2},
                              13,
                              "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC",
                              "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH",
                              14},
                    // The two of diamonds leaves the deck so that 51 cards share out evenly.
                    TableCase{"ThreePlayers",
                              "3",
                              {"Human Player", "Bot1", "Bot2"},
                              {0, 2},
                              17,
                              "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC 3D 4D 5D 6D",
                              "JS QS KS AS 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH",
                              18},
                    // Any count but three or four seats three players, and the deck
                    // is the three players' one: no card drops out of the hands.
                    TableCase{"TwoPlayersAskedFor",
                              "2",
                              {"Human Player", "Bot1", "Bot2"},
                              {0, 2},
                              17,
                              "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC 3D 4D 5D 6D",
                              "JS QS KS AS 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH",
                              18}),
    [](const auto& info) { return std::string(info.param.name); });

struct FirstGoldenCase {
    const char* name;
    const char* playerAmount;
    // Values drawn before the golden opponent: the bots' handicaps and the first shuffle.
    int drawsBefore;
    // Each bot owns an equal share of the range from 0 to 1. Among three bots 0.4 gives 1.2 and so
    // the second one; among two bots 0.6 also gives 1.2, which is again the second.
    float goldenValue;
    const char* golden;
};

class HeartsGameFirstGolden : public GameTest,
                              public testing::WithParamInterface<FirstGoldenCase> {};

TEST_P(HeartsGameFirstGolden, IsTheDrawRightAfterTheFirstShuffle) {
    const FirstGoldenCase& row = GetParam();
    // The draws before are all 0, so a golden draw made too early would pick Bot1. The cases that
    // expect another bot therefore pin down the place of the draw.
    std::vector<float> values(static_cast<std::size_t>(row.drawsBefore), 0.0f);
    values.push_back(row.goldenValue);
    // Exactly these values: a draw more would throw.
    StartGame({{"player_amount", row.playerAmount}}, values);

    // Using up every value makes the golden draw the last one. A draw fewer fails here.
    EXPECT_EQ(service->DrawCount(), values.size());
    // Covers the human as well, who must not be golden in any of these cases.
    for (const BasePlayer* player : game->Players())
        EXPECT_EQ(player->IsGoldenOpponent(), player->Name() == row.golden) << player->Name();
}

INSTANTIATE_TEST_SUITE_P(
    Draws, HeartsGameFirstGolden,
    testing::Values(FirstGoldenCase{"FirstBot", "4", 3 * 40 + 52, 0.0f, "Bot1"},
                    FirstGoldenCase{"SecondBot", "4", 3 * 40 + 52, 0.4f, "Bot2"},
                    FirstGoldenCase{"ThirdBot", "4", 3 * 40 + 52, 0.9f, "Bot3"},
                    // Two bots of 1 + 3 x 17 plays, a shuffle of 51 cards.
                    FirstGoldenCase{"ThreePlayersLastBot", "3", 2 * 52 + 51, 0.6f, "Bot2"}),
    [](const auto& info) { return std::string(info.param.name); });

class HeartsGameTest : public GameTest {};

TEST_F(HeartsGameTest, AnnouncesTheStartWithThePlayersInSeatOrder) {
    GameListener listener;
    StartGame();
    EXPECT_EQ(listener.startPlayers,
              (std::vector<std::string>{"Human Player", "Bot1", "Bot2", "Bot3"}));
    EXPECT_EQ(listener.startRound, 0);
    // (3 x 40) + 52 + 1 = 173 draws. A change in this number shifts the scripted values of other
    // tests.
    EXPECT_EQ(service->DrawCount(), static_cast<std::size_t>(kDefaultSetUpDraws));
}

TEST_F(HeartsGameTest, TheHolderOfTheStartingCardLeadsOnceThePassingIsShown) {
    StartGame();
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    Dispatch(EventsIDs::ON_DEALING_ANIMATION_COMPLETE);
    // The human holds every club and passes the two of clubs to Bot1 in the first hand.
    const CardList& hand = Player(0).Cards();
    // Copies the first three cards, 2C 3C 4C, because `hand` refers to the player's live list,
    // which the passing changes.
    HumanChooses(CardList(hand.begin(), hand.begin() + 3));
    platform::Application::Current().Tick(0.0f);  // the bots' trees answer
    const CardList& bot1 = Player(1).Cards();
    // Stops the test here if the cards were not exchanged, since the checks on the leader below
    // would then say nothing useful.
    ASSERT_TRUE(std::any_of(bot1.begin(), bot1.end(), [](const Card* card) {
        return card->IsCard(Rank::Two, Suit::Clubs);
    })) << "the passing turn did not resolve";
    // Leaves just what the end of the passing turn logs.
    log.Clear();
    // One report for each of the four seats; the turn is over when the whole table has shown its
    // received cards.
    for (int seat = 0; seat < 4; ++seat)
        Dispatch(EventsIDs::ON_CARDS_PASSING_ANIMATION_COMPLETE);

    // The order is rotated and not re-sorted: it starts at Bot1, now holding 2C, and the human
    // comes last.
    EXPECT_EQ(Names(game->CurrentRound().PlayersInOrder()),
              (std::vector<std::string>{"Bot1", "Bot2", "Bot3", "Human Player"}));
    // The passing turn has been taken off the 14, and the 13 tricks remain.
    EXPECT_EQ(game->CurrentRound().RemainingTurns(), 13);
    const std::vector<std::string> lines = log.Texts(platform::LogLevel::Info);
    const std::vector<std::string> expected = {
        "VANTOR :: HeartsGameRound :: Bot1 will start the game because they have the Two of Clubs",
        "VANTOR :: HeartsGameRound :: OnTurnComplete",
        "VANTOR :: HeartsGameRound :: Set lead player[0] 'Bot1'",
    };
    // Looks for each line anywhere in the log, so other lines may stand between them and their
    // order is left open.
    for (const std::string& line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST_F(HeartsGameTest, IgnoresADealReportWhileTheHandIsRunning) {
    StartGame();
    Dispatch(EventsIDs::ON_DEALING_ANIMATION_COMPLETE);
    log.Clear();
    Dispatch(EventsIDs::ON_DEALING_ANIMATION_COMPLETE);

    // A second start would have built new turns or used one up, so the unchanged count shows that
    // the running hand was left alone.
    EXPECT_EQ(game->CurrentRound().RemainingTurns(), 14);
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              (std::vector<std::string>{"HeartsGame :: The deal was reported while no hand was "
                                        "waiting for it; ignored"}));
}

struct RoundsCase {
    const char* name;
    int rounds;
};

class HeartsGameRounds : public GameTest, public testing::WithParamInterface<RoundsCase> {};

// Skips through the match without playing a card. With three hands the first two requests announce
// rounds 1 and 2, and the third ends the match; with one hand the first request ends it.
TEST_P(HeartsGameRounds, EndsAfterTheLastHandsNextRequest) {
    const int rounds = GetParam().rounds;
    GameListener listener;
    StartGame({{"default_round_number", std::to_string(rounds)}});
    for (int hand = 0; hand < rounds; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        EXPECT_EQ(game->RounsCounter(), hand);
        EXPECT_EQ(game->IsLastRound(), hand == rounds - 1);
        // Checked before each request, the last included: reaching the last hand does not end the
        // match, leaving it does.
        EXPECT_EQ(listener.ended, 0);
        Dispatch(EventsIDs::ON_NEXT_ROUND_REQUESTED);
    }
    EXPECT_EQ(listener.ended, 1);
    EXPECT_TRUE(game->HasEnded());
    std::vector<int> laterHands;
    for (int hand = 1; hand < rounds; ++hand)
        laterHands.push_back(hand);
    // Round 0 is missing here because it is announced by the game's start and not as a new round.
    EXPECT_EQ(listener.newRounds, laterHands);

    log.Clear();
    // A late request must neither announce the end again nor start another hand.
    Dispatch(EventsIDs::ON_NEXT_ROUND_REQUESTED);
    EXPECT_EQ(listener.ended, 1);
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              (std::vector<std::string>{
                  "HeartsGame :: A next hand was requested after the match ended; ignored"}));
}

INSTANTIATE_TEST_SUITE_P(Hands, HeartsGameRounds,
                         testing::Values(RoundsCase{"OneHand", 1}, RoundsCase{"ThreeHands", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LaterGoldenCase {
    // In "FewestPoints" the bots have 2, 1 and 5H 6H QS = 15 points, so Bot2 is golden. The human
    // won nothing and has fewer still, but is not considered.
    const char* name;
    // The cards each bot won in the hand, by seat (Bot1, Bot2, Bot3).
    std::vector<const char*> piles;
    const char* golden;
};

class HeartsGameLaterGolden : public GameTest,
                              public testing::WithParamInterface<LaterGoldenCase> {};

TEST_P(HeartsGameLaterGolden, IsTheBotWithTheFewestPointsInTheHandJustPlayed) {
    const LaterGoldenCase& row = GetParam();
    StartGame();
    CardStore won;
    // Counts what the piles return to the deck, from 0 cards in "AllEqual" to 14 in "MoonShooter".
    std::size_t wonCards = 0;
    for (std::size_t bot = 0; bot < row.piles.size(); ++bot) {
        const CardList pile = Cards(won, row.piles[bot]);
        wonCards += pile.size();
        // Seat 0 is the human, so the bot at index 0 sits on seat 1.
        Player(static_cast<int>(bot) + 1).ReceiveCardsForDiscardPile(pile);
    }
    // Taken after the set-up, so that the difference below covers the change of hands alone.
    const std::size_t drawsBefore = service->DrawCount();

    Dispatch(EventsIDs::ON_NEXT_ROUND_REQUESTED);

    for (const BasePlayer* player : game->Players())
        EXPECT_EQ(player->IsGoldenOpponent(), player->Name() == row.golden) << player->Name();
    // The collected cards are shuffled, one draw each; the choice itself draws nothing.
    EXPECT_EQ(service->DrawCount() - drawsBefore, wonCards);
    // The piles have to be empty before the new hand, or its points would include those of the
    // last one.
    for (const BasePlayer* player : game->Players())
        EXPECT_TRUE(player->DiscardPile().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Hands, HeartsGameLaterGolden,
    testing::Values(LaterGoldenCase{"FewestPoints", {"2H 3H", "4H", "5H 6H QS"}, "Bot2"},
                    LaterGoldenCase{"TieGoesToTheEarlierSeat", {"2H", "", ""}, "Bot2"},
                    LaterGoldenCase{"AllEqual", {"", "", ""}, "Bot1"},
                    // The shooter ends the hand with none, everybody else with the full count.
                    LaterGoldenCase{"MoonShooter",
                                    {"", "", "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH QS"},
                                    "Bot3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
