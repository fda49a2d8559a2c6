#pragma once

#include "app/scenes/BaseMatchScene.h"

namespace platform {
class GameObject;
}

// The strip along the top of the table: the running score on the left, the match clock
// on the right (its "ColorEffect" and "PulseEffect" play at the 10 and 30 second marks).
// The score controller's flyouts travel to the score; the clock's effects play on it.
void BuildStatusBar(platform::GameObject& canvas, const BaseMatchScene::Parts& parts);
