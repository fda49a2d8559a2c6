/*
 * Resets the run-time switches by plain assignment, since static members keep changes for the life
 * of the process; the values repeat the header's initialisers, so change both together.
 */
#include "services/GlobalSettings.h"

void GlobalSettings::RestoreShippingValues() {
    SUBMISSION_IS_DEFINED = true;
    ALLOW_NON_SHIPPING = false;
    ALLOW_DEBUG_OPTIONS = false;
    ALLOW_DEBUG_LOGS = false;
    FORCE_FPS_DISPLAY = false;
    ENCRYPT_SAVE_DATA = true;
    ALLOW_QUALITY_SHIFT = true;
    USE_THE_SKILLZ_BYPASS_LOBBY = false;
    DEBUG_PARSING = false;
    QuickFullTableau = false;
    EasyDeal = false;
    FixedLevelSelection.clear();
    ShowOpponentsCards = false;
    MixedDeal = false;
    ResetAllFTUEs = false;
    GET_ALL_HEARTS_AND_QUEEN = false;
}
