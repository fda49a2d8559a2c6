/*
 * Plays whole hands and checks that bots answer with legal cards, that the tricks and discard
 * piles add up, and that bots take clearly fewer points than a first-card player. The brains are
 * made once for each test, SeatMatch builds a match's players around them, and every hand then
 * gets its own deal. Fixed seeds make the deals repeatable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "BotTable.h"
#include "ai/BehaviourTreePlayer.h"
#include "ai/HeartsAIBrain.h"
#include "ai/HeartsAIBrainFactory.h"
#include "ai/RandomAIPlayer.h"
#include "cards/CardStore.h"

namespace {

// Whole hands of four players, the bots with their seat brains.
class BotHandTest : public BotTable {
protected:
    static constexpr int kSeats = 4;

    // Asks for trees 0, 1 and 2 and then 0 again, so seats 0 and 3 share a tree but have separate
    // brains.
    BotHandTest() {
        for (int seat = 0; seat < kSeats; ++seat)
            brains.push_back(&CreateHeartsAIBrain(Seat("Seat" + std::to_string(seat)),
                                                  BotTreeForSeat(seat % 3)));
    }

    // Players for one match: bots on every seat, or a first-card player on seat 0.
    void SeatMatch(const RulesController& rules, bool firstCardHuman) {
        // The old players go before new ones are made, because the new bots are given the same
        // brains.
        seats.clear();
        for (int seat = 0; seat < kSeats; ++seat) {
            const std::string name = seat == 0 ? "Human Player" : "Bot" + std::to_string(seat);
            if (seat == 0 && firstCardHuman)
                seats.push_back(std::make_unique<RandomAIPlayer>(rules, name));
            else
                seats.push_back(std::make_unique<BehaviourTreePlayer>(rules, *brains[seat], name));
        }
    }

    // The pointers are borrowed from seats and hold only until the next SeatMatch.
    std::vector<BasePlayer*> SeatOrder() const {
        std::vector<BasePlayer*> order;
        for (const auto& seat : seats)
            order.push_back(seat.get());
        return order;
    }

    // A shuffled deck dealt in four blocks of thirteen.
    std::vector<CardList> Deal(unsigned seed) {
        CardList deck;
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 0; rank < kHandSize; ++rank)
                deck.push_back(store.Create(static_cast<Suit>(suit), static_cast<Rank>(rank)));
        // The generator's sequence is fixed by the standard, but the way std::shuffle uses it is
        // not, so another standard library may deal other hands from the same seed.
        std::mt19937 generator(seed);
        std::shuffle(deck.begin(), deck.end(), generator);
        std::vector<CardList> hands(kSeats);
        for (int seat = 0; seat < kSeats; ++seat)
            hands[seat].assign(deck.begin() + seat * kHandSize,
                               deck.begin() + (seat + 1) * kHandSize);
        return hands;
    }

    CardStore store;
    std::vector<HeartsAIBrain*> brains;
    std::vector<std::unique_ptr<BasePlayer>> seats;
};

TEST_F(BotHandTest, BotsAnswerEveryRequestOfAMatchWithLegalCards) {
    const RulesController& rules = MakeRules();
    SeatMatch(rules, false);

    // One set of players serves all three hands, so each bot's plan of 39 entries is used up
    // exactly, 13 a hand. Running past it would log an error, which the last check would catch.
    for (int hand = 0; hand < 3; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        // Reset for each hand, unlike illegalPlays, which gathers over the whole match.
        tricksPlayed = 0;
        PlayHand(SeatOrder(), Deal(100u + static_cast<unsigned>(hand)), hand);

        EXPECT_EQ(tricksPlayed, kHandSize);
        int taken = 0;
        for (const auto& seat : seats) {
            EXPECT_TRUE(seat->Cards().empty()) << seat->Name();
            taken += static_cast<int>(seat->DiscardPile().size());
        }
        // All 52 cards must end up in the discard piles, whoever won them.
        EXPECT_EQ(taken, kSeats * kHandSize);
    }
    EXPECT_EQ(illegalPlays, std::vector<std::string>{});
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty())
        << log.Texts(platform::LogLevel::Error).front();
}

TEST_F(BotHandTest, BotsMakingEveryMistakeStillPlayLegalCards) {
    const RulesController& rules =
        MakeRules(MatchRules{{"difficulty_override", "0-0"}, {"max_bot_error_rate", "100"}});
    SeatMatch(rules, false);

    PlayHand(SeatOrder(), Deal(7u), 0);

    EXPECT_EQ(tricksPlayed, kHandSize);
    EXPECT_EQ(illegalPlays, std::vector<std::string>{});
}

// The authored play must beat a player who always plays its first legal card: over the
// same deals, the bots' average penalty points per hand stay well below that player's.
TEST_F(BotHandTest, BotsTakeFewerPenaltyPointsThanAFirstCardPlayer) {
    const RulesController& rules = MakeRules();
    constexpr int kMatches = 12;
    int humanPoints = 0;
    int botPoints = 0;
    for (int match = 0; match < kMatches; ++match) {
        // Fresh players for each match also bring fresh mistake plans, one for every three hands.
        SeatMatch(rules, true);
        for (int hand = 0; hand < 3; ++hand) {
            const std::vector<BasePlayer*> order = SeatOrder();
            // Match 0 uses seeds 1000 to 1002 and match 11 uses 1033 to 1035, so the 36 hands all
            // have different seeds.
            PlayHand(order, Deal(static_cast<unsigned>(1000 + match * 3 + hand)), hand);
            const std::vector<int> points = HandPoints(order);
            humanPoints += points[0];
            botPoints += std::accumulate(points.begin() + 1, points.end(), 0);
        }
    }
    const double hands = kMatches * 3.0;
    const double human = humanPoints / hands;
    // Divided by the three bots as well, so that both figures are points per player and hand.
    const double bot = botPoints / hands / (kSeats - 1);
    RecordProperty("first_card_points_per_hand", std::to_string(human));
    RecordProperty("bot_points_per_hand", std::to_string(bot));
    // If the first-card player averages 9 points, the bots must average below 6.
    EXPECT_LT(bot * 1.5, human) << "bots " << bot << " a hand, first-card player " << human;
    EXPECT_EQ(illegalPlays, std::vector<std::string>{});
}

}  // namespace
