#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rules/RulesController.h"
#include "services/Manager.h"
#include "services/UtilityLogging.h"

// Picks where each match is played. One instance for the whole run, under the managers'
// root; while it lives, the tournament hand-off asks it for the match's location scene.
class LocationManager : public Manager {
public:
    static inline Utility::ConditionalDebug DEBUG_LEVEL_MANAGER{false, "Location Manager"};
    static constexpr std::string_view LOCATION_OVERRIDE = RulesController::LOCATION_OVERRIDE;
    static constexpr std::array<std::string_view, 7> validLocations{"1", "2", "3", "4",
                                                                    "5", "6", "7"};
    static constexpr std::string_view kScenePrefix = "Location - ";

    static LocationManager* Instance();

    // The match's location scene, "Location - " + id. Takes one tournament draw in
    // [0, 8), capped at 7; an index past the valid ids gives the first. Debug builds may
    // fix the id (GlobalSettings::FixedLevelSelection); a valid "location_override" in
    // the tournament's match rules wins over both.
    static std::string SelectLevelForMatch();
    static bool IsValidLocation(std::string_view id);

protected:
    void Awake() override;
    void OnDestroy() override;
};
