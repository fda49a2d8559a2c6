#pragma once

// The switches that make a build what it is. The hearts program links one of two
// definitions: the shipping one (the default) or the developer one (the CMake option
// HEARTS_DEVELOPER_BUILD), which turns on ALLOW_DEBUG_OPTIONS and ALLOW_NON_SHIPPING:
// the launch adds the debug menu, F1 opens it, and its overrides of the match defaults
// take effect.
namespace BuildSwitches {

// Sets GlobalSettings for this build; the program calls it before anything else.
void Apply();
bool IsDeveloperBuild();

}  // namespace BuildSwitches
