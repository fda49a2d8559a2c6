/*
 * Writes one log line when constructed, and holds no state.
 */
#include "analytics/FacebookPlugin.h"

#include "services/UtilityLogging.h"

FacebookPlugin::FacebookPlugin() {
    Utility::ConditionalDebugLog(true, "FacebookPlugin",
                                 "No social SDK on this platform: nothing to initialise");
}
