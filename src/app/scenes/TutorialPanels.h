#pragma once

namespace platform {
class GameObject;
}

class InGameFtueManager;
class RulesController;
class ScoreController;

// The in-game tutorial panels over the table, one per moment, hidden until the
// InGameFtueManager (on their parent "In-Game Tutorials") shows one: a speech box with
// the moment's words and, but for the two of clubs, a dim blocker over the table and a
// "GOT IT" button. The two of clubs gets an arrow at the fan, the golden opponent a copy
// of its golden heart with an arrow, the clock's 30 seconds an arrow at the clock; the
// score moments show the score after the change and the change, the rank bonus the
// place's bonus.
namespace TutorialPanels {

InGameFtueManager& Build(platform::GameObject& canvas, const RulesController& rules,
                         ScoreController& scores);

}  // namespace TutorialPanels
