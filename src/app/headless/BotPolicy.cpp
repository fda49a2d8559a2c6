/*
 * Each choice first sets the human as the player of the brain's values, then hands the brain the
 * cards and the answer to call with its decision.
 */
#include "app/headless/BotPolicy.h"

#include <utility>

#include "ai/HeartsAIBrain.h"

BotPolicy::BotPolicy(HeartsAIBrain& brain) : _brain(brain) {}

void BotPolicy::ChoosePass(const BasePlayer& human, const CardList& hand, Answer answer) {
    _brain.Values().SetPlayer(human);
    _brain.ResolvePass(hand, std::move(answer));
}

void BotPolicy::ChoosePlay(const BasePlayer& human, const CardList& playable,
                           const RoundDescription& round, Answer answer) {
    _brain.Values().SetPlayer(human);
    _brain.ResolveTrick(playable, round, std::move(answer));
}
