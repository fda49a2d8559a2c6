#pragma once

#include "engine/events/IEventInfo.h"

class PassTurnResult;

// The exchanges a passing turn has applied. The result is owned by the turn.
struct PassTurnResultInfo : IEventInfo {
    explicit PassTurnResultInfo(const PassTurnResult& cardsExchanged)
        : CardsExchanged(&cardsExchanged) {}

    const PassTurnResult* CardsExchanged;
};
