#pragma once

#include "match/IntroController.h"

namespace platform {
class GameObject;
class TweenGroups;
}  // namespace platform

// Builds, under the table's canvas, the felt the table lies on and the start panel
// ("Hearts") in front of it, and adds the intro's tween groups to `tweens`:
// - "WaitingNonBackground": the start panel fades in as its title drops into place;
// - "StartGameIntro": the title gives a short bounce as the game is started;
// - "InNonbackground": after a moment the start panel rises and fades away.
// Returns the panels for IntroController::SetPanels.
IntroController::Panels BuildIntroScreen(platform::GameObject& canvas,
                                         platform::TweenGroups& tweens);
