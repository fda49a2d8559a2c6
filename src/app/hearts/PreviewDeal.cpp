#include "app/hearts/PreviewDeal.h"

#include <algorithm>

#include "app/BlockDealer.h"
#include "cards/Card.h"
#include "cards/DeckBuilder.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentServiceScope.h"

PreviewDeal::PreviewDeal(std::uint32_t seed) {
    LocalTournamentService service(seed);
    TournamentServiceScope scope(service);
    DeckBuilder builder(_store);
    builder.CreateNewOrderedDeck(0, {}).ShuffleDeck();
    _hands = BlockDealer::Deal(builder.Deck(), kSeats);
    for (CardList& hand : _hands) {
        std::sort(hand.begin(), hand.end(),
                  [](const Card* a, const Card* b) { return a->CompareTo(b) < 0; });
    }
}
