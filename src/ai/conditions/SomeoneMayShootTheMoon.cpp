/*
 * Warns of a moon attempt by a player other than the bot once it has gone far enough. The penalty
 * analysis names the sole taker of penalty cards, and the points in that player's discard pile are
 * then held against the node's "MinPenaltyPoints".
 */
#include "ai/conditions/SomeoneMayShootTheMoon.h"

#include "ai/HeartsAIValues.h"
#include "ai/HeartsAndQueenOfSpades.h"
#include "engine/BasePlayer.h"

namespace {

constexpr char kMinPenaltyPointsAttribute[] = "MinPenaltyPoints";

}  // namespace

SomeoneMayShootTheMoon::SomeoneMayShootTheMoon(const platform::bt::Parameters& parameters)
    : _minPenaltyPoints(parameters.Int(kMinPenaltyPointsAttribute)) {}

std::vector<platform::bt::Parameter> SomeoneMayShootTheMoon::DeclaredParameters() {
    return {platform::bt::Parameter::Int(kMinPenaltyPointsAttribute)};
}

std::string SomeoneMayShootTheMoon::Description() const {
    return "someone else could be shooting the moon with " + std::to_string(_minPenaltyPoints) +
           " points or more!";
}

bool SomeoneMayShootTheMoon::Check() {
    using Penalties = AIAnalysis::HeartsAndQueenOfSpades;
    const BasePlayer* shooter = Penalties::GetPlayerWithAll(Variables());
    // The null test must stay ahead of the discard pile access. The threshold is inclusive: with a
    // minimum of 5, a pile worth 4 points fails and one worth 5 passes.
    return shooter != nullptr && !Values().IsMe(shooter) &&
           Penalties::PenaltyPoints(shooter->DiscardPile()) >= _minPenaltyPoints;
}
