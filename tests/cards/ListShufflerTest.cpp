/*
 * Checks the in-place list shuffle against scripted draws, and the bounds check of its swap.
 */
#include "cards/ListShuffler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/ScriptedTournamentService.h"
#include "sdk/TournamentServiceScope.h"

TEST(ListShuffler, ShufflesAnyListThroughTheTournamentGenerator) {
    // j = 0 + 2, then 1 + 0, then 2 + 1, then 3: the same contract as the deck.
    ScriptedTournamentService service({0.5f, 0, 0.5f, 0});
    TournamentServiceScope scope(service);
    std::vector<std::string> list{"a", "b", "c", "d"};
    EXPECT_EQ(&ListShuffler::Shuffle(list), &list);
    // Traced: swapping 0 and 2 gives c b a d, position 1 stays, swapping 2 and 3 gives c b d a.
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "d", "a"}));
    // The last position takes a draw too, although it can only swap with itself.
    EXPECT_EQ(service.DrawCount(), 4u);
}

TEST(ListShuffler, SwapRejectsPositionsOutsideTheList) {
    std::vector<int> list{1, 2};
    ListShuffler::Swap(list, 0, 1);
    EXPECT_EQ(list, (std::vector<int>{2, 1}));
    EXPECT_THROW(ListShuffler::Swap(list, 0, 2), std::out_of_range);
}
