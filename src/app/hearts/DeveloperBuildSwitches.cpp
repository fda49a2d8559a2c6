/*
 * Switches on the debug and non-shipping options and answers as a developer build.
 */
#include "app/hearts/BuildSwitches.h"

#include "services/GlobalSettings.h"

namespace BuildSwitches {

void Apply() {
    GlobalSettings::ALLOW_DEBUG_OPTIONS = true;
    GlobalSettings::ALLOW_NON_SHIPPING = true;
}

bool IsDeveloperBuild() {
    return true;
}

}  // namespace BuildSwitches
