#pragma once

namespace platform {
class Scene;
}

// The match's developer panels: a canvas over the table, under the pause screen, whose
// DebugPanelsController makes the game-history panel (a "HISTORY" button and the list
// of score changes beside it) when matches show the history.
namespace GameHistoryPanel {

void AddDebugPanels(platform::Scene& scene);

}  // namespace GameHistoryPanel
