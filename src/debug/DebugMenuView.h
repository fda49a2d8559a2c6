#pragma once

class DebugMenuTop;

// Draws the debug menu's panels as one Dear ImGui window, inside an ImGui frame: each
// slider shows its panel's label as its text, and every change goes through the panel's
// controls as a touch of them would. "Leave" (or the window's close box) leaves the menu.
namespace DebugMenuView {

void Draw(DebugMenuTop& menu);

}  // namespace DebugMenuView
