/*
 * Passes the result of GetPlayerWithAll straight to SetOpponent, replacing whatever target was set
 * before.
 */
#include "ai/actions/SetPlayerWithHeartsAsOppponent.h"

#include "ai/HeartsAIValues.h"
#include "ai/HeartsAndQueenOfSpades.h"

void SetPlayerWithHeartsAsOppponent::RestrictedExecute() {
    Values().SetOpponent(AIAnalysis::HeartsAndQueenOfSpades::GetPlayerWithAll(Variables()));
}
