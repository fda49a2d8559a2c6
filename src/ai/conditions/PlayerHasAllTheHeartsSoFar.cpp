/*
 * Checks whether the sole taker of penalty cards so far is on the side named by the node's
 * "person" attribute. The shared penalty analysis finds that player, and the AI values tell
 * whether it is the bot.
 */
#include "ai/conditions/PlayerHasAllTheHeartsSoFar.h"

#include "ai/HeartsAIValues.h"
#include "ai/HeartsAndQueenOfSpades.h"
#include "ai/TreeEnumNames.h"

namespace {

constexpr char kPersonAttribute[] = "person";

}  // namespace

PlayerHasAllTheHeartsSoFar::PlayerHasAllTheHeartsSoFar(const platform::bt::Parameters& parameters)
    : _person(parameters.Enum<Person>(kPersonAttribute)) {}

std::vector<platform::bt::Parameter> PlayerHasAllTheHeartsSoFar::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kPersonAttribute, TreeEnumNames<Person>())};
}

std::string PlayerHasAllTheHeartsSoFar::Description() const {
    return std::string(_person == Person::Me ? "I" : "someone else") +
           " could be shooting the moon!";
}

bool PlayerHasAllTheHeartsSoFar::Check() {
    const BasePlayer* player = AIAnalysis::HeartsAndQueenOfSpades::GetPlayerWithAll(Variables());
    // Both sides are booleans, so one comparison serves both settings: if the bot is the sole
    // taker, Me gives true == true and SomeoneElse gives true == false. With no sole taker, both
    // settings fail.
    return player != nullptr && Values().IsMe(player) == (_person == Person::Me);
}
