#pragma once

#include <string_view>

#include "platform/core/Vector2.h"

class OutroRoot;
namespace platform {
class GameObject;
}

// Builds, under the table's canvas, the end-of-match panel: one line per kind of points
// ("Opponents' hearts" ... "Queen taken", each with its count; "Place bonus" with a
// medal per hand), the total that counts up, the match's seed when the tournament
// service tells it, "Done" and, beside it, the location's character. The outro controller hides it
// when the match starts.
OutroRoot& BuildOutroScreen(platform::GameObject& canvas);

// The panel's child that is its "Done" button.
inline constexpr std::string_view kOutroDoneButton = "Done";

// The location's character picture on the panel.
inline constexpr platform::Vector2 kOutroCharacterSize{210.0f, 210.0f};
