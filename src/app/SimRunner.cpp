#include "app/SimRunner.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/BlockDealer.h"
#include "cards/Card.h"
#include "cards/CardStore.h"
#include "cards/DeckBuilder.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentServiceScope.h"

namespace {

std::string SeatName(int seat) {
    return seat == 0 ? "You" : "Bot" + std::to_string(seat);
}

}  // namespace

void SimRunner::PrintDeal(std::uint32_t seed, std::ostream& out) {
    LocalTournamentService service(seed);
    TournamentServiceScope scope(service);
    CardStore store;
    DeckBuilder builder(store);
    builder.CreateNewOrderedDeck(0, {}).ShuffleDeck();

    std::vector<CardList> hands = BlockDealer::Deal(builder.Deck(), PlayerCount);
    for (std::size_t seat = 0; seat < hands.size(); ++seat) {
        CardList& hand = hands[seat];
        std::sort(hand.begin(), hand.end(),
                  [](const Card* a, const Card* b) { return a->CompareTo(b) < 0; });
        out << SeatName(static_cast<int>(seat)) << ": ";
        for (std::size_t i = 0; i < hand.size(); ++i)
            out << (i > 0 ? ", " : "") << hand[i]->ToString();
        out << '\n';
    }
}
