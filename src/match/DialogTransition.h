#pragma once

#include <string_view>

// What the pause screen and the abort dialog do alike as they open and close. Each
// step does nothing when its manager is absent (the simulator has none).
namespace DialogTransition {

// The screen flashes white and back, `seconds` each way.
void FlashWhite(float seconds);
// Adds or removes the named input block.
void BlockInput(std::string_view key, bool blocked);
// The button's sound and the dialog's fly-up.
void PlaySounds(std::string_view button);

}  // namespace DialogTransition
