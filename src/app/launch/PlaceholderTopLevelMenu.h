#pragma once

#include "platform/core/Component.h"

// The developer's menu of "Menu - Placeholder Top Level", where the lobby bypass leads:
// a match at once, the pre-lobby menu, or the debug menu.
class PlaceholderTopLevelMenu : public platform::Component {
public:
    // Opens a match; the first time in a run it also adds the game's audio itself.
    void SelectStartBingo();
    // Goes to the pre-lobby menu, which then needs no audio load of its own.
    void SelectStartSkillz();
    // Shows the debug menu (the launch added it in builds with debug options).
    void SelectDebugMenu();

private:
    static inline bool _audioAdded = false;
};
