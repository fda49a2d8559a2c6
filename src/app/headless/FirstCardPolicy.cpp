/*
 * Answers within the call itself, with cards from the front of the list; a shorter list gives a
 * shorter answer, and an empty one an empty answer.
 */
#include "app/headless/FirstCardPolicy.h"

#include <algorithm>

namespace {
constexpr std::size_t kPassedCards = 3;
}

void FirstCardPolicy::ChoosePass(const BasePlayer&, const CardList& hand, Answer answer) {
    const std::size_t count = std::min(kPassedCards, hand.size());
    answer(CardList(hand.begin(), hand.begin() + static_cast<std::ptrdiff_t>(count)));
}

void FirstCardPolicy::ChoosePlay(const BasePlayer&, const CardList& playable,
                                 const RoundDescription&, Answer answer) {
    answer(CardList(playable.begin(), playable.begin() + (playable.empty() ? 0 : 1)));
}
