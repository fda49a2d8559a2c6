#pragma once

#include <memory>

#include "app/headless/HumanPolicy.h"
#include "app/scenes/BaseMatchScene.h"
#include "game/ISeatBrains.h"
#include "platform/core/Component.h"

// Seats the players until the table can: the match controller gets the bots' brains of
// the scene, and the first-card policy plays the human's seat through the table's
// stand-in, never while the pause screen or the abort dialog covers the table. Added to
// the match's object as the scene is built.
class StandInSeats : public platform::Component, public ISeatBrains {
public:
    explicit StandInSeats(const BaseMatchScene::Parts& parts);

    HeartsAIBrain& BotSeatBrain(int botSeat) override { return _parts.BotBrain(botSeat); }

private:
    BaseMatchScene::Parts _parts;
    std::unique_ptr<HumanPolicy> _policy;
};
