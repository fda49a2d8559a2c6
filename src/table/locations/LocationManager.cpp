/*
 * Chooses a location id for a match and gives SkillzHandler that choice as a callback for as long
 * as the claimed manager lives. The id comes from a random draw, which a debug setting may
 * replace, and an id from the match rules replaces either. The result is a scene name, so the
 * prefix here must match the one LocationController looks for among the loaded scenes.
 */
#include "table/locations/LocationManager.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "cards/SkillzRandom.h"
#include "match/SkillzHandler.h"
#include "sdk/ITournamentService.h"
#include "sdk/TournamentService.h"
#include "services/GlobalSettings.h"
#include "services/ManagerInstance.h"
#include "services/UtilityText.h"

namespace {

constexpr int kDrawRange = 8;
constexpr int kHighestDraw = 7;

std::string DrawnLocation() {
    // A draw of 3 gives id "4". A draw of 7 lies past the seven ids and gives "1", as a draw of 0
    // does, so "1" answers to two of the eight values.
    const int drawn = std::min(SkillzRandom().NextInt(0, kDrawRange), kHighestDraw);
    const auto& valid = LocationManager::validLocations;
    return std::string(drawn >= 0 && drawn < static_cast<int>(valid.size())
                           ? valid[static_cast<std::size_t>(drawn)]
                           : valid.front());
}

// The override's id, when the match's rules carry a valid one.
std::optional<std::string> LocationOverride() {
    std::optional<MatchRules> rules;
    try {
        // An exception while reading the rules is logged and counts as no override, so a match
        // still gets its drawn or fixed id.
        if (TournamentService::HasCurrent())
            rules = TournamentService::Current().GetMatchRules();
    } catch (const std::exception& problem) {
        Utility::ConditionalDebugLog(
            LocationManager::DEBUG_LEVEL_MANAGER,
            std::string("could not read the match rules: ") + problem.what());
        return std::nullopt;
    }
    if (!rules)
        return std::nullopt;
    const auto entry = rules->find(std::string(LocationManager::LOCATION_OVERRIDE));
    if (entry == rules->end())
        return std::nullopt;
    // Spaces are dealt with before the check because IsValidLocation compares whole strings. An id
    // outside the list, such as "8", is logged and ignored.
    std::string id =
        Utility::FixForStraySpaces(entry->second, "location_override has stray spaces", true);
    if (!LocationManager::IsValidLocation(id)) {
        Utility::ConditionalDebugLog(LocationManager::DEBUG_LEVEL_MANAGER,
                                     "ignoring location_override '" + entry->second + "'");
        return std::nullopt;
    }
    return id;
}

}  // namespace

LocationManager* LocationManager::Instance() {
    return ManagerInstance<LocationManager>::Get();
}

bool LocationManager::IsValidLocation(std::string_view id) {
    return std::find(validLocations.begin(), validLocations.end(), id) != validLocations.end();
}

std::string LocationManager::SelectLevelForMatch() {
    // Drawn first in every case, so a match takes one draw whether or not its id is replaced
    // below.
    std::string id = DrawnLocation();
    if (GlobalSettings::ALLOW_DEBUG_OPTIONS && !GlobalSettings::FixedLevelSelection.empty())
        id = GlobalSettings::FixedLevelSelection;
    if (std::optional<std::string> forced = LocationOverride())
        id = std::move(*forced);
    Utility::ConditionalDebugLog(DEBUG_LEVEL_MANAGER, "SelectLevelForMatch " + id);
    return std::string(kScenePrefix) + id;
}

void LocationManager::Awake() {
    // An instance that fails the claim must not register the callback.
    if (ManagerInstance<LocationManager>::Claim(*this, {"LocationManager recreation attempt"}))
        SkillzHandler::SetLocationSelection(&LocationManager::SelectLevelForMatch);
}

void LocationManager::OnDestroy() {
    // A duplicate being destroyed must leave the live manager's callback in place. The test comes
    // before Release, which gives up the registration it relies on.
    if (Instance() == this)
        SkillzHandler::SetLocationSelection(nullptr);
    ManagerInstance<LocationManager>::Release(*this);
}
