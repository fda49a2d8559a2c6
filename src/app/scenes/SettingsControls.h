#pragma once

namespace platform {
class GameObject;
}

// The controls of the settings screens (the pre-lobby menu's settings and the pause
// screen), one row each from the top of a dark box: the music and effects volumes,
// vibration, the two card face options and, when asked, the link buttons (how to play,
// the terms, privacy policy, licences, customer service) in two columns.
namespace SettingsControls {

// A new box under `parent`, its top edge `top` canvas units above the parent's centre,
// holding the rows; returns its height.
float Add(platform::GameObject& parent, float top, bool withLinks);

}  // namespace SettingsControls
