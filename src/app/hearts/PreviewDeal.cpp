/*
 * Builds, shuffles and deals the deck entirely in the constructor, after which the hands are only
 * read.
 */
#include "app/hearts/PreviewDeal.h"

#include "cards/BlockDealer.h"
#include "cards/CardOrder.h"
#include "cards/DeckBuilder.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentServiceScope.h"

PreviewDeal::PreviewDeal(std::uint32_t seed) {
    LocalTournamentService service(seed);
    // The seeded service must be current before the shuffle draws from it, and it is needed only
    // until the constructor ends.
    TournamentServiceScope scope(service);
    DeckBuilder builder(_store);
    builder.CreateNewOrderedDeck(0, {}).ShuffleDeck();
    _hands = BlockDealer::Deal(builder.Deck(), kSeats);
    for (CardList& hand : _hands)
        SortBySuitThenRank(hand);
}
