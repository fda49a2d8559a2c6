#pragma once

#include "match/IntroController.h"

namespace platform {
class GameObject;
class TweenGroups;
}  // namespace platform

// Builds, under the table's canvas, the start panel ("Hearts") in front of the table,
// whose felt (`background`) is the intro's background panel, and adds the intro's tween groups to
// `tweens`:
// - "WaitingNonBackground": the start panel fades in as its title drops into place;
// - "StartGameIntro": the title gives a short bounce as the game is started;
// - "InNonbackground": after a moment the start panel rises and fades away.
// Returns the panels for IntroController::SetPanels.
IntroController::Panels BuildIntroScreen(platform::GameObject& canvas,
                                         platform::GameObject& background,
                                         platform::TweenGroups& tweens);
