/*
 * Checks that dealing cuts the deck into consecutive equal blocks, one per player, and leaves the
 * remainder out. The tests deal from an ordered deck, whose known positions tell which card went
 * where.
 */
#include "cards/BlockDealer.h"

#include <gtest/gtest.h>

#include "cards/CardStore.h"
#include "cards/DeckBuilder.h"

namespace {

class BlockDealerTest : public testing::Test {
protected:
    // Must stay declared before the builder, which is constructed from it: members are initialised
    // in this order.
    CardStore store;
    DeckBuilder builder{store};
};

}  // namespace

TEST_F(BlockDealerTest, EachPlayerTakesTheNextConsecutiveBlock) {
    const CardList& deck = builder.CreateNewOrderedDeck(0, {}).Deck();
    const auto hands = BlockDealer::Deal(deck, 4);
    ASSERT_EQ(hands.size(), 4u);
    for (std::size_t k = 0; k < hands.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(hands[k], CardList(deck.begin() + k * 13, deck.begin() + (k + 1) * 13));
    }
}

TEST_F(BlockDealerTest, CardsBeyondEqualBlocksStayUndealt) {
    // 52 cards among three players: 17 each, the last card is not dealt.
    const CardList& deck = builder.CreateNewOrderedDeck(0, {}).Deck();
    const auto hands = BlockDealer::Deal(deck, 3);
    ASSERT_EQ(hands.size(), 3u);
    EXPECT_EQ(hands[2].size(), 17u);
    // Three blocks of 17 cover indexes 0 to 50, so index 51 goes to nobody.
    EXPECT_EQ(hands[2].back(), deck[50]);
}

TEST_F(BlockDealerTest, NoPlayersGetNoHands) {
    const CardList& deck = builder.CreateNewOrderedDeck(0, {}).Deck();
    EXPECT_TRUE(BlockDealer::Deal(deck, 0).empty());
    EXPECT_TRUE(BlockDealer::Deal(deck, -2).empty());
}
