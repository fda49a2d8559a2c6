#include "app/headless/RandomPolicy.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kPassedCards = 3;
// Keeps this generator's stream apart from the tournament's for the same seed.
constexpr std::uint32_t kPolicyStream = 0x48756d61;  // "Huma"

std::mt19937 Generator(std::uint32_t matchSeed) {
    std::seed_seq seed{matchSeed, kPolicyStream};
    return std::mt19937(seed);
}

}  // namespace

RandomPolicy::RandomPolicy(std::uint32_t matchSeed) : _generator(Generator(matchSeed)) {}

std::size_t RandomPolicy::Below(std::size_t count) {
    // The high bits of the product: uniform enough for a few dozen cards.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(_generator()) * count) >> 32);
}

void RandomPolicy::ChoosePass(const BasePlayer&, const CardList& hand, Answer answer) {
    // The first cards of a partial shuffle.
    CardList cards = hand;
    const std::size_t count = std::min(kPassedCards, cards.size());
    for (std::size_t i = 0; i < count; ++i)
        std::swap(cards[i], cards[i + Below(cards.size() - i)]);
    cards.resize(count);
    answer(cards);
}

void RandomPolicy::ChoosePlay(const BasePlayer&, const CardList& playable, const RoundDescription&,
                              Answer answer) {
    if (playable.empty()) {
        answer(CardList{});
        return;
    }
    answer(CardList{playable[Below(playable.size())]});
}
