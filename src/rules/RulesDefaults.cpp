/*
 * Holds the one shared set of match defaults and the writers that change it. The overrides all
 * pass through a single gate, so the developer-options switch is tested in one place. A change is
 * seen by the next call of a getter, while values copied out earlier stay as they were.
 */
#include "rules/RulesDefaults.h"

#include <utility>

#include "services/GlobalSettings.h"

namespace {

// Writes the override only in builds that allow developer options.
template <class T, class V>
void OverrideIfAllowed(T& target, V&& value) {
    if (GlobalSettings::ALLOW_NON_SHIPPING)
        target = std::forward<V>(value);
}

}  // namespace

RulesDefaults::Values RulesDefaults::_values;

void RulesDefaults::OverrideDefaultTimeForMatch(float seconds) {
    OverrideIfAllowed(_values._defaultTimeForMatch, seconds);
}

void RulesDefaults::OverrideDynamicDifficulty(int level) {
    OverrideIfAllowed(_values._defaultSkillzDynamicDifficulty, level);
}

void RulesDefaults::OverrideDefaultPlayerAmount(int players) {
    OverrideIfAllowed(_values._defaultPlayersAmount, players);
}

void RulesDefaults::OverrideDefaultRoundAmount(int rounds) {
    OverrideIfAllowed(_values._defaultRoundsAmount, rounds);
}

void RulesDefaults::OverrideStreakTimingForWindow(int slot, float seconds) {
    // The bounds test comes first because the array is indexed to form the argument, before the
    // gate is reached; with three windows, slot 3 is dropped.
    if (slot < 0 || slot >= static_cast<int>(_values.defaultStreakWindows.size()))
        return;
    OverrideIfAllowed(_values.defaultStreakWindows[static_cast<std::size_t>(slot)], seconds);
}

void RulesDefaults::OverrideDefaultOpponentDealTime(float seconds) {
    OverrideIfAllowed(_values._defaultOpponentDealTime, seconds);
}

void RulesDefaults::OverrideDeefaultRoundSummaryTime(float seconds) {
    OverrideIfAllowed(_values._defaultRoundSummaryTime, seconds);
}

void RulesDefaults::OverrideDefaultMinCardRank(int rank) {
    OverrideIfAllowed(_values._defaultMinCardRank, rank);
}

void RulesDefaults::OverrideDefaultRemovedSuits(std::vector<Suit> suits) {
    OverrideIfAllowed(_values._defaultRemovedSuits, std::move(suits));
}

void RulesDefaults::RestoreShippingValues() {
    // A fresh Values brings back the member initializers, so a new default needs no line here.
    _values = Values{};
}
