#pragma once

#include <vector>

#include "services/SceneSingleton.h"
#include "table/characters/OpponentPortrait.h"

class BotCharacterPortraitCreator;

// Gives each bot seat its character when the table starts. The portraits are the
// match's draw (DrawOpponentPortraits), made where the simulator makes it too, so this
// presentation takes no draw of its own: the first portrait drawn goes to the creator
// whose parent's name comes first, and so on.
class BotCharacterPortraitRandomizer : public SceneSingleton<BotCharacterPortraitRandomizer> {
public:
    void SetDrawnPortraits(std::vector<OpponentPortrait> portraits) {
        _portraits = std::move(portraits);
    }
    // Every creator in the open scenes, ordered by the name of its parent object.
    static std::vector<BotCharacterPortraitCreator*> CreatorsInOrder();

protected:
    void Start() override;

private:
    std::vector<OpponentPortrait> _portraits;
};
