/*
 * Answers whether the configured strategy is the passing plan's current one, asking the plan anew
 * each time.
 */
#include "ai/conditions/CheckPassStrategy.h"

#include "ai/HeartsAIValues.h"
#include "ai/TreeEnumNames.h"

namespace {

constexpr char kStrategyAttribute[] = "Strategy";
constexpr char kNegativeAttribute[] = "Negative";

}  // namespace

CheckPassStrategy::CheckPassStrategy(const platform::bt::Parameters& parameters)
    : _strategy(parameters.Enum<PassStrategy>(kStrategyAttribute)) {}

std::vector<platform::bt::Parameter> CheckPassStrategy::DeclaredParameters() {
    // Negative is declared so that trees carrying it still match the node's parameters; the
    // constructor doesn't read it, and neither Check nor Description depends on it.
    return {platform::bt::Parameter::Enum(kStrategyAttribute, TreeEnumNames<PassStrategy>()),
            platform::bt::Parameter::Bool(kNegativeAttribute, false)};
}

std::string CheckPassStrategy::Description() const {
    return "I plan to " + std::string(Utility::EnumToString(_strategy));
}

bool CheckPassStrategy::Check() {
    return Values().Strategies().IsCurrentPassingStrat(_strategy);
}
