/*
 * Compares the bot with the sole penalty-card taker GetPlayerWithAll reports.
 */
#include "ai/conditions/ICanShootToTheMoon.h"

#include "ai/HeartsAIValues.h"
#include "ai/HeartsAndQueenOfSpades.h"

bool ICanShootToTheMoon::Check() {
    return Values().IsMe(AIAnalysis::HeartsAndQueenOfSpades::GetPlayerWithAll(Variables()));
}
