#pragma once

#include "app/scenes/BaseMatchScene.h"
#include "game/ISeatBrains.h"
#include "match/MatchController.h"
#include "platform/core/Component.h"

// The seats' brains as the match scene made them, handed to the match controller: the
// app seats its bots exactly as the simulator does, so both make the same decisions.
// Added to the match's object as the scene is built.
class MatchSeatBrains : public platform::Component, public ISeatBrains {
public:
    explicit MatchSeatBrains(const BaseMatchScene::Parts& parts) : _parts(parts) {
        parts.match->SetSeatBrains(*this);
    }

    HeartsAIBrain& BotSeatBrain(int botSeat) override { return _parts.BotBrain(botSeat); }

private:
    BaseMatchScene::Parts _parts;
};
