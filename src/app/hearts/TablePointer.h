#pragma once

#include <optional>

#include "platform/core/Vector2.h"

class Card;

namespace platform {
class GameObject;
}

// Where a pointer reaches the human's side of the table, as a finger or a mouse would:
// the cards of the fan, the pass button and the tutorials' buttons. Both the autoplayer's
// simulated taps and the tap points printed for a driver of the real window come from
// here.
namespace TablePointer {

// A card is being dragged: no tap can start now.
bool IsDragging();
// The pass panel is open: the human's request is for the cards to pass.
bool IsPassing();
// The card's hitbox in the human's fan, or null once the card has left the fan.
platform::GameObject* HitboxOf(const Card& card);
// The card's view flies or its fan moves: where it shows now is not where it stays.
bool IsMoving(const Card& card);
// The card's view is still and selectable: a tap on its hitbox now lands on it, not on
// the neighbour that a moving fan would bring under the pointer.
bool IsStill(const Card& card);
// The pass button while it shows and takes presses, or null.
platform::GameObject* PassButton();
// The button that moves a tutorial on while one waits for the player (the how-to-play
// page's, or the in-game panel's "GOT IT"), or null.
platform::GameObject* TutorialButton();
// A screen point over `target` where the pointer hits it (or a child), if any. Points
// are whole pixels, the only ones a mouse reaches.
std::optional<platform::Vector2> ReachablePoint(const platform::GameObject& target);
// A screen point as a window system's pointer takes it: pixels from the window's
// top-left corner, y down.
platform::Vector2 WindowPoint(platform::Vector2 screenPoint);

}  // namespace TablePointer
