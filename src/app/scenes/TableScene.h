#pragma once

namespace platform {
class GameObject;
}

class RulesController;
class UIController;

// The table of the match scene, drawn on the match's canvas under the score and clock:
// the felt and the location's background, the four seats (fans, trick slots, piles,
// names, trick counters, pass arrows, the bots' portraits), the deck, the passing and
// playing panels, the round summary and, above them, the animation layer with the table
// controller and, over everything, the broken-hearts and moon effects (EventPanels).
// Positions come from TableLayout.
class TableScene {
public:
    struct Parts {
        UIController* controller = nullptr;
        // The felt, under everything else.
        platform::GameObject* background = nullptr;
        // Over the felt: where the location's background is built.
        platform::GameObject* locationBackgroundRoot = nullptr;
    };

    static Parts Build(platform::GameObject& canvas, RulesController& rules);
};
