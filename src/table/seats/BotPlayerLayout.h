#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

class RulesController;
class UIPlayer;

namespace platform {
class Image;
}

// The bot seats of a three-player match: when it starts, each bot seat takes the place
// (rectangle and scale) of this object's child named like the seat, or is hidden when
// there is none; the two remaining bots get arrows that point their new way.
class BotPlayerLayout : public platform::Component {
public:
    struct Parts {
        const RulesController* rules = nullptr;
        std::vector<UIPlayer*> botSeats;
        UIPlayer* botMovedToTheLeft = nullptr;
        platform::Image* arrowForTheBotOnTheLeft = nullptr;
        UIPlayer* botMovedToTheRight = nullptr;
        platform::Image* arrowForTheBotOnTheRight = nullptr;
    };

    // Set by the table scene before the layout starts.
    void SetParts(const Parts& parts) { _parts = parts; }

protected:
    void Start() override;

private:
    Parts _parts;
};
