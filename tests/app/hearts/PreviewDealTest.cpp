/*
 * Checks that a seed fixes the preview's deal: one hand is pinned card by card, and a range of
 * seeds must each give out the full deck in sorted hands.
 */
#include "app/hearts/PreviewDeal.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cards/Card.h"

namespace {

std::string Text(const CardList& hand) {
    std::string text;
    for (const Card* card : hand)
        text += (text.empty() ? "" : ", ") + card->ToString();
    return text;
}

// The same shuffle and deal as every other entrant of a seed-1 match, sorted as the fan
// shows it.
TEST(PreviewDeal, SeedOneGivesThePinnedHumanHand) {
    const PreviewDeal deal(1);
    // The suits run clubs, diamonds, spades, hearts, with ranks rising in each: 5 + 4 + 2 + 2 = 13
    // cards.
    EXPECT_EQ(Text(deal.Hand(0)),
              "\u2663 Three, \u2663 Six, \u2663 Eight, \u2663 Jack, \u2663 King, "
              "\u2666 Two, \u2666 Three, \u2666 Eight, \u2666 Ten, \u2660 Three, \u2660 Ace, "
              "\u2665 Jack, \u2665 Ace");
}

TEST(PreviewDeal, EverySeedDealsTheWholeDeckInFourSortedHands) {
    // Includes both ends of the 32-bit range, 0 and 4294967295.
    for (const std::uint32_t seed : {0u, 1u, 2u, 77u, 4294967295u}) {
        SCOPED_TRACE(seed);
        const PreviewDeal deal(seed);
        std::set<std::string> cards;
        for (int seat = 0; seat < PreviewDeal::kSeats; ++seat) {
            const CardList& hand = deal.Hand(seat);
            ASSERT_EQ(hand.size(), 13u);
            for (std::size_t i = 0; i < hand.size(); ++i) {
                cards.insert(hand[i]->ToString());
                if (i > 0) {
                    // Strictly less, so equal neighbours fail as well.
                    EXPECT_LT(hand[i - 1]->CompareTo(hand[i]), 0) << seat;
                }
            }
        }
        // Four hands of 13 make 52 only if no card is dealt twice.
        EXPECT_EQ(cards.size(), 52u);
    }
    // Guards against a deal that ignores its seed.
    EXPECT_NE(Text(PreviewDeal(1).Hand(0)), Text(PreviewDeal(2).Hand(0)));
}

}  // namespace
