/*
 * Compares a strategy named in the tree with the bot's current passing strategy. The node keeps
 * only the configured value; the position in the plan belongs to Strategies().
 */
#include "ai/conditions/CheckCurrrentPassStrategy.h"

#include "ai/HeartsAIValues.h"
#include "ai/TreeEnumNames.h"

namespace {

constexpr char kStrategyAttribute[] = "Strategy";

}  // namespace

CheckCurrrentPassStrategy::CheckCurrrentPassStrategy(const platform::bt::Parameters& parameters)
    : _strategy(parameters.Enum<PassStrategy>(kStrategyAttribute)) {}

std::vector<platform::bt::Parameter> CheckCurrrentPassStrategy::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kStrategyAttribute, TreeEnumNames<PassStrategy>())};
}

std::string CheckCurrrentPassStrategy::Description() const {
    return "Current Pass Strat is to " + std::string(Utility::EnumToString(_strategy));
}

bool CheckCurrrentPassStrategy::Check() {
    // Asked afresh on each check, so the answer follows the plan as it advances.
    return Values().Strategies().IsCurrentPassingStrat(_strategy);
}
