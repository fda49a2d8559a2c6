#pragma once

namespace platform {
class GameObject;
}

class ShootingToTheMoonPanel;

// The table's two full-screen event effects, built switched off over the table and
// switched on by the table controller:
// - "Broken Hearts Panel": a heart that swells, cracks down the middle and falls apart in
//   two halves, the table giving a shake, under the words "HEARTS BROKEN!";
// - "Shooting The Moon Panel": the night falls over the table, the moon rises under
//   "SHOOTING THE MOON!", a shower of spade sparkles twinkles round it and a shooting
//   star streaks across, then it all fades.
// `table` is the object that shakes.
struct EventPanels {
    platform::GameObject* heartBrokenPanel = nullptr;
    ShootingToTheMoonPanel* shootingToTheMoonPanel = nullptr;

    static EventPanels Build(platform::GameObject& parent, platform::GameObject& table);
};
