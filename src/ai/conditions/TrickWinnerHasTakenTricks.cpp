/*
 * Tests whether the player now winning the trick has already taken enough tricks this hand. No
 * trick counter is read: the number is worked out from the size of that player's discard pile and
 * the number of players.
 */
#include "ai/conditions/TrickWinnerHasTakenTricks.h"

#include "engine/BasePlayer.h"
#include "engine/RoundDescription.h"
#include "engine/TrickInfo.h"

namespace {

constexpr char kMinTricksAttribute[] = "MinTricks";

}  // namespace

TrickWinnerHasTakenTricks::TrickWinnerHasTakenTricks(const platform::bt::Parameters& parameters)
    : _minTricks(parameters.Int(kMinTricksAttribute)) {}

std::vector<platform::bt::Parameter> TrickWinnerHasTakenTricks::DeclaredParameters() {
    return {platform::bt::Parameter::Int(kMinTricksAttribute)};
}

std::string TrickWinnerHasTakenTricks::Description() const {
    return "the trick's winner has taken " + std::to_string(_minTricks) + " tricks or more";
}

// With four players, a pile of 12 cards means 12 / 4 = 3 tricks, so a minimum of 3 passes and 4
// fails. The round must have at least one player, or the division is by zero.
bool TrickWinnerHasTakenTricks::Check() {
    const BasePlayer* winner = Trick().LeadPlayer;
    if (winner == nullptr)
        return false;
    // Every trick puts one card of each player into its winner's pile.
    const auto tricks = winner->DiscardPile().size() / Round().Players().size();
    // The cast keeps the comparison signed; a negative minimum would otherwise turn into a huge
    // unsigned number.
    return static_cast<int>(tricks) >= _minTricks;
}
