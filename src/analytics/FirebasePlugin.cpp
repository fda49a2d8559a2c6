/*
 * Logs once on construction that events go elsewhere; it sends nothing.
 */
#include "analytics/FirebasePlugin.h"

#include "services/UtilityLogging.h"

FirebasePlugin::FirebasePlugin() {
    Utility::ConditionalDebugLog(
        true, "FirebasePlugin",
        "No analytics SDK on this platform: events go to the game's own backends");
}
