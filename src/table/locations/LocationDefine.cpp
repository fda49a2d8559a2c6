/*
 * Holds a location's theme and makes its owner reachable through ManagerInstance from Awake until
 * OnDestroy.
 */
#include "table/locations/LocationDefine.h"

#include "services/ManagerInstance.h"
#include "services/UtilityText.h"

LocationDefine* LocationDefine::Instance() {
    return ManagerInstance<LocationDefine>::Get();
}

void LocationDefine::SetTheme(Theme theme) {
    _theme = std::move(theme);
    // Cleaned when stored, because LocationController uses this name both to request the deck and
    // to find its scene.
    _theme.deckName = Utility::FixForStraySpaces(_theme.deckName, "LocationDefine deckName");
}

void LocationDefine::Awake() {
    ManagerInstance<LocationDefine>::Claim(*this, {"LocationDefine recreation attempt"});
}

void LocationDefine::OnDestroy() {
    ManagerInstance<LocationDefine>::Release(*this);
}
