/*
 * Supplies the bots' starting strategy from a JSON resource. Initialize copies a record that is
 * loaded on first use and kept in a function-local static. ParseStrategy reports bad input by
 * throwing std::invalid_argument, which the loader turns into a logged error and a fallback plan,
 * so a bad file does not stop the scene.
 */
#include "ai/BotsConfig.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "services/UtilityEnum.h"

namespace {

template <NamedEnum E>
std::vector<E> ReadStrategies(const nlohmann::json& document, const char* key) {
    std::vector<E> strategies;
    const auto found = document.find(key);
    // An absent key is an empty list, not an error; the caller decides whether that is acceptable.
    if (found == document.end())
        return strategies;
    if (!found->is_array())
        throw std::invalid_argument(std::string("'") + key + "' is not a list of names");
    for (const nlohmann::json& entry : *found) {
        // An entry that is not a string is looked up by its JSON text, so the error message can
        // quote it.
        const std::string name = entry.is_string() ? entry.get<std::string>() : entry.dump();
        // Marks a failed lookup, so no enumerator may have the value -1.
        const auto unknown = static_cast<E>(-1);
        const E strategy = Utility::StringToEnum(name, unknown);
        if (strategy == unknown)
            throw std::invalid_argument(std::string("'") + key + "' names no strategy '" + name +
                                        "'");
        strategies.push_back(strategy);
    }
    return strategies;
}

bool ReadFlag(const nlohmann::json& document, const char* key) {
    const auto found = document.find(key);
    if (found == document.end())
        return false;
    if (!found->is_boolean())
        throw std::invalid_argument(std::string("'") + key + "' is not true or false");
    return found->get<bool>();
}

HeartAIStrategies FallbackStrategy() {
    HeartAIStrategies strategy;
    // A list of one element: the 1 is the count, PassRandom the value.
    strategy.PassingStrats =
        std::make_shared<const HeartAIStrategies::PassStrategyList>(1, PassStrategy::PassRandom);
    // Must follow the assignment of the plan, because Reset copies its first entry into
    // CurrentPassStrat.
    strategy.Reset();
    return strategy;
}

// Read once per process: every match's BotsConfig shares the same lists.
const HeartAIStrategies& AuthoredStrategy() {
    static const HeartAIStrategies strategy = [] {
        const std::string file(BotsConfig::BOTS_STRATEGY_FILE);
        const auto text = platform::Resources::LoadText(file);
        if (!text) {
            platform::Log::Error("BotsConfig :: " + file + " is missing; bots pass at random");
            return FallbackStrategy();
        }
        try {
            return BotsConfig::ParseStrategy(*text);
        } catch (const std::invalid_argument& problem) {
            platform::Log::Error("BotsConfig :: " + file + ": " + problem.what() +
                                 "; bots pass at random");
            return FallbackStrategy();
        }
    }();
    return strategy;
}

}  // namespace

HeartAIStrategies BotsConfig::ParseStrategy(std::string_view json) {
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // turns into the one exception type callers catch.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw std::invalid_argument("not a JSON object");
    HeartAIStrategies strategy;
    strategy.PassHighest = ReadFlag(document, "PassHighest");
    strategy.PassDefaultCardRangeHighest = ReadFlag(document, "PassDefaultCardRangeHighest");
    auto passing = ReadStrategies<PassStrategy>(document, "PassingStrats");
    // An empty plan is refused here, whether the key is absent or its list is empty;
    // TrickStrategies may be either.
    if (passing.empty())
        throw std::invalid_argument("'PassingStrats' needs at least one strategy");
    strategy.PassingStrats =
        std::make_shared<const HeartAIStrategies::PassStrategyList>(std::move(passing));
    strategy.TrickStrategies = std::make_shared<const HeartAIStrategies::TrickStrategyList>(
        ReadStrategies<TrickStrategy>(document, "TrickStrategies"));
    strategy.Reset();
    return strategy;
}

void BotsConfig::Initialize() {
    // The copy shares the immutable lists but has its own cursor, so advancing it leaves the
    // static record unchanged.
    _strategy = AuthoredStrategy();
}
