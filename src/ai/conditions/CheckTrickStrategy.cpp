/*
 * Looks up one trick strategy, named by the tree node, in the bot's strategies. The lookup asks
 * whether the bot has the strategy at all, unlike the pass conditions, which compare against a
 * single current one.
 */
#include "ai/conditions/CheckTrickStrategy.h"

#include "ai/HeartsAIValues.h"
#include "ai/TreeEnumNames.h"

namespace {

constexpr char kStrategyAttribute[] = "Strategy";

}  // namespace

CheckTrickStrategy::CheckTrickStrategy(const platform::bt::Parameters& parameters)
    : _strategy(parameters.Enum<TrickStrategy>(kStrategyAttribute)) {}

std::vector<platform::bt::Parameter> CheckTrickStrategy::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kStrategyAttribute, TreeEnumNames<TrickStrategy>())};
}

std::string CheckTrickStrategy::Description() const {
    return "I want to " + std::string(Utility::EnumToString(_strategy));
}

bool CheckTrickStrategy::Check() {
    return Values().Strategies().HasStrategy(_strategy);
}
